// SPDX-License-Identifier: MIT
#pragma once
// The status bar along the main window's bottom edge: paints the parts and the texts the
// model stores, and can draw a passing text that the next repaint forgets.
#include <QFont>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "shell/status_bar_model.h"

namespace varno::shell {

class StatusBar : public QWidget {
    Q_OBJECT
public:
    StatusBar(QWidget* parent, std::vector<int> widths);

    int setText(std::size_t part, std::string_view text);
    int setTextWithNumber(std::size_t part, std::string_view text, std::int32_t number);
    // Shown until the next repaint, not stored.
    void drawText(std::size_t part, std::string_view text);
    // Forgets the passing texts and shows the stored ones again. A repaint alone is not
    // enough: one still pending would paint the passing text once more and keep it.
    void showStored();
    int getText(std::size_t part, std::string& out) const { return model_.getText(part, out); }
    const StatusBarModel& model() const { return model_; }
    // The text shown in part k just now (the passing text while one is drawn).
    std::string shownText(std::size_t part) const;

    int barHeight() const { return barHeight_; }
    // Lays the bar along the bottom edge of the parent's client area.
    void placeInParent();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void repaintPart(std::size_t part);

    StatusBarModel model_;
    QFont font_;
    int barHeight_ = 0;
    std::vector<std::optional<std::string>> passing_;
};

} // namespace varno::shell
