// SPDX-License-Identifier: MIT
#pragma once
// "Possible Winners": the two columns of Monday possibilities side by side, the note
// about an open game and the every-player section, opened maximised.
#include <vector>

#include "core/pool.h"
#include "nfl/monday_layout.h"
#include "nfl/monday_possibilities.h"
#include "nfl/qt/utility_window.h"

namespace varno::nfl {

namespace monday_ids {
inline constexpr int VisitorList = 101;
inline constexpr int HomeList = 102;
inline constexpr int EverybodyList = 103;
} // namespace monday_ids

class MondayWindow : public UtilityWindow {
    Q_OBJECT
public:
    MondayWindow(QWidget* parent, std::string_view caption, MondayPossibilities possibilities,
                 UserPort& port);

    const MondayPossibilities& possibilities() const { return possibilities_; }

protected:
    void print() override;
    void paint(QPainter& painter) override;
    void clientResized() override;

private:
    MondayLayout layout() const;

    MondayPossibilities possibilities_;
    std::vector<std::string> printLines_;
};

// Projects the week; when the results are too few, says so (string 38) and opens
// nothing. Otherwise the window with the caption the command gives, maximised on the main window's
// screen; it deletes itself when closed.
MondayWindow* openMondayWindow(QWidget* parent, const Pool& pool, UserPort& port, int week,
                               std::string_view caption);

} // namespace varno::nfl
