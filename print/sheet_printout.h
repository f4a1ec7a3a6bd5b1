// SPDX-License-Identifier: MIT
#pragma once
// The base of the weekly sheets: a fixed-pitch font chosen by the sheet, everything
// measured in its columns (C) and lines (L), a boxed banner at the top of each page and
// an optional bold message at the bottom of page 1. The sheet is laid out on a page of
// eight inches by ten and a half; a printer whose printable area is smaller (A4 paper,
// wide margins, landscape) gets the whole sheet drawn smaller in proportion.
#include <cstdint>
#include <string>

#include "print/printout.h"

namespace varno::print {

struct StandingsBlockText;
struct BlockPiece;

inline constexpr int SheetMessageLimit = 40;

// What the two sheet dialogs ask before a sheet prints.
struct SheetRequest {
    int week = 1;
    std::string message; // at most SheetMessageLimit characters
    bool noStandings = false;
};

// Courier New, one sixth of an inch high, ten characters to the inch, semi-bold.
FontSpec SheetFont(int lpx, int lpy);

class SheetPrintout : public Printout {
public:
    // The message is cut to SheetMessageLimit characters.
    SheetPrintout(std::string title, int week, std::string message, bool noStandings,
                  std::string year);

    // Chooses the sheet's inch (the printer's, or smaller where the sheet would not fit
    // the printable area) and creates SheetFont for it to learn L and C from its metrics.
    void setPrintParams(PrintDevice& device, Size printable) override;
    // Selects the sheet font as currently described, lets the sheet draw, then restores
    // the device's font and deletes whatever font is selected at that point.
    void printPage(int page, const Rect& pageRect) final;
    bool hasNextPage(int page) override;

    int week() const { return week_; }
    const std::string& message() const { return message_; }
    bool noStandings() const { return noStandings_; }
    int L() const { return L_; }
    int C() const { return C_; }
    // The sheet's pixels per inch: the printer's own where the sheet fits its printable
    // area, else as many as let it fit (the same fraction of both).
    int inchX() const { return inchX_; }
    int inchY() const { return inchY_; }
    const FontSpec& font() const { return font_; }

protected:
    // The sheet's page content; pageRect is what the service passed.
    virtual void printSheetPage(int page, const Rect& pageRect) = 0;

    // Left at column 2, top half an inch down, right at eight inches, bottom at the
    // given distance in pixels.
    Rect pageArea(int bottom) const;
    Rect pickSheetArea() const;  // bottom at 10 1/4 inches
    Rect tallySheetArea() const; // bottom at 10 1/2 inches

    // The three-line box heading every page: asterisk rows above and below, the season
    // on the left, the title in the middle, the week on the right.
    void PageBanner(const Rect& area, const std::string& title);
    // On page 1 only, when there is a message: a larger bold line centred at the bottom.
    void SheetBottomMessage(const Rect& area);
    // Switches underline in the font description and selects a new font made from it;
    // the font it replaces is deleted.
    void setUnderline(bool on);

    // The standings block draws with the sheet's font and line measures.
    friend int drawStandingsBlock(SheetPrintout&, const Rect&, const StandingsBlockText&,
                                  const BlockPiece&);

    // The asterisk row a banner of this width uses.
    std::string bannerRow(int width) const;

    PrintDevice& device() { return *device_; }
    int currentPage() const { return page_; }

    bool hasNextPage_ = false;
    int y = 0; // current print line, pixels

private:
    // Sets the sheet's inch, SheetFont for it, L and C, and answers how far right the
    // sheet then reaches: its page's right edge, or the banner row hanging past it.
    int measureAt(int inchX, int inchY);
    // Creates a font from the current description, selects it and deletes the one it
    // replaces.
    void reselectFont();

    int week_;
    std::string message_;
    bool noStandings_;
    std::string year_;
    FontSpec font_;
    int L_ = 0;
    int C_ = 0;
    int inchX_ = 0;
    int inchY_ = 0;
    int page_ = 0;
    FontHandle pageStartFont_ = DefaultFont;
};

} // namespace varno::print
