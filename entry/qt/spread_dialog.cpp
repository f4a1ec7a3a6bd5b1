#include "entry/qt/spread_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "entry/help_request.h"
#include "entry/qt/entry_dialogs.h"
#include "entry/qt/spread_points_validator.h"
#include "ui/colors.h"

namespace varno::entry {

namespace {

int rowY(int game) {
    return 30 + 11 * (game - 1);
}
bool isPointsBox(int id) {
    return id >= spread_ids::FirstPointsBox && id < spread_ids::FirstPointsBox + SlotsPerWeek;
}

} // namespace

SpreadDialog::SpreadDialog(QWidget* parent, Pool& pool, UserPort& port, int week,
                           std::string schedulePath)
    : ui::Dialog(parent, SpreadCaption), pool_(pool), port_(port), week_(week),
      games_(pool.schedule.gamesPerWeek(week)), schedulePath_(std::move(schedulePath)) {
    build();
}

void SpreadDialog::build() {
    for (int game = 1; game <= SlotsPerWeek; ++game) {
        const int y = rowY(game);
        addRadio(visitorRadioId(game), "", game);
        place(visitorRadioId(game), 20, y, 38, 10);
        addRadio(homeRadioId(game), "", game);
        place(homeRadioId(game), 70, y, 38, 10);
        addRadio(pickEmRadioId(game), PickEmCaption, game);
        place(pickEmRadioId(game), 110, y, 52, 10);
        // The picture keeps typed entries within four characters; the box itself takes
        // one more so that a stored 100.0 shows whole instead of cut to "100.".
        QLineEdit* points =
            addEdit(pointsBoxId(game), int(PointsBoxChars) + 1, false, ui::Align::Right);
        points->setValidator(new SpreadPointsValidator(points));
        points->setText(QStringLiteral("0.0"));
        points->installEventFilter(this);
        place(pointsBoxId(game), 164, y, 26, 10);
    }
    addButton(spread_ids::Help, "&Help");
    place(spread_ids::Help, 236, 150, 56, 14);
    addButton(spread_ids::Cancel, "&Cancel");
    place(spread_ids::Cancel, 236, 168, 56, 14);
    addButton(spread_ids::Ok, "&OK", true);
    place(spread_ids::Ok, 236, 186, 56, 14);

    addStatic(unnamed(), SpreadHeading)->setWordWrap(true);
    place(unnamedId_, 8, 3, 200, 16);
    addStatic(unnamed(), "NFL Week", ui::Align::Right);
    place(unnamedId_, 226, 4, 46, 9);
    addStatic(spread_ids::WeekNumber, "");
    place(spread_ids::WeekNumber, 275, 4, 14, 9);
    const struct {
        const char* text;
        int x;
    } headings[] = {{"Vis", 20}, {"Home", 70}, {"Points", 164}};
    for (const auto& heading : headings) {
        addStatic(unnamed(), heading.text);
        place(unnamedId_, heading.x, 21, 30, 8);
    }
    addStatic(unnamed(), SpreadCaution)->setWordWrap(true);
    place(unnamedId_, 200, 30, 100, 70);
    for (int game = 1; game <= SlotsPerWeek; ++game) {
        const bool named = game > 10;
        const int number = named ? spread_ids::FirstNumberLabel + game - 11 : unnamed();
        addStatic(number, std::to_string(game), ui::Align::Right);
        place(number, 2, rowY(game), 14, 10);
        const int at = named ? spread_ids::FirstAtLabel + game - 11 : unnamed();
        addStatic(at, "at", ui::Align::Center);
        place(at, 59, rowY(game), 10, 10);
    }

    setSizeDlu(308, 208);
    ui::applyDialogColors(this, pool_.config.colors);
    for (int game = 1; game <= SlotsPerWeek; ++game)
        ui::applyEditColors(control(pointsBoxId(game)), pool_.config.colors);
}

void SpreadDialog::setupDialog() {
    centerOnScreen();
    const std::vector<SpreadRow> rows = loadSpreadRows(pool_.schedule, week_);
    for (int game = 1; game <= int(rows.size()); ++game) {
        const GameRecord& record = pool_.schedule.game(week_, game - 1);
        setText(visitorRadioId(game), teamText(record.visitor()));
        setText(homeRadioId(game), teamText(record.home()));
        const SpreadRow& row = rows[std::size_t(game - 1)];
        setChecked(visitorRadioId(game), row.favourite == Favourite::Visitor);
        setChecked(homeRadioId(game), row.favourite == Favourite::Home);
        setChecked(pickEmRadioId(game), row.favourite == Favourite::PickEm);
        setText(pointsBoxId(game), row.points);
    }
    for (int game = int(rows.size()) + 1; game <= SlotsPerWeek; ++game) {
        for (int id :
             {visitorRadioId(game), homeRadioId(game), pickEmRadioId(game), pointsBoxId(game)})
            show(id, false);
        if (game > 10) {
            show(spread_ids::FirstNumberLabel + game - 11, false);
            show(spread_ids::FirstAtLabel + game - 11, false);
        }
    }
    setText(spread_ids::WeekNumber, std::to_string(week_));
    // The first game's checked choice takes the focus, as Tab would give it.
    if (!rows.empty()) {
        int first = visitorRadioId(1);
        for (int id : {homeRadioId(1), pickEmRadioId(1)})
            if (isChecked(id))
                first = id;
        focus(first);
    }
}

std::vector<SpreadRow> SpreadDialog::rowsFromControls() const {
    std::vector<SpreadRow> rows;
    for (int game = 1; game <= games_ && game <= SlotsPerWeek; ++game) {
        SpreadRow row;
        row.favourite = isChecked(visitorRadioId(game)) ? Favourite::Visitor
                        : isChecked(homeRadioId(game))  ? Favourite::Home
                                                        : Favourite::PickEm;
        row.points = text(pointsBoxId(game));
        rows.push_back(std::move(row));
    }
    return rows;
}

bool SpreadDialog::checkPointsBox(int id) {
    if (spreadPointsAcceptable(text(id)))
        return true;
    checking_ = true;
    Message message;
    message.text = SpreadRangeText;
    message.caption = InputErrorCaption;
    message.icon = MessageIcon::Information;
    port_.message(message);
    focus(id);
    selectAll(id);
    checking_ = false;
    return false;
}

bool SpreadDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            for (int game = 1; game <= SlotsPerWeek; ++game) {
                if (watched == control(pointsBoxId(game)))
                    return !checkPointsBox(pointsBoxId(game));
            }
        }
    }
    return ui::Dialog::eventFilter(watched, event);
}

void SpreadDialog::notify(int id, ui::Notify code) {
    if (code != ui::Notify::KillFocus || !isPointsBox(id) || checking_)
        return;
    // Going to OK or Cancel is left to them; focus leaving the dialog (a message box)
    // is no leaving of the box.
    const int to = focusedId();
    if (to == 0 || to == spread_ids::Ok || to == spread_ids::Cancel)
        return;
    // Refocusing inside the focus change itself would confuse it: check right after.
    QTimer::singleShot(0, this, [this, id] {
        if (!finished())
            checkPointsBox(id);
    });
}

void SpreadDialog::onOk() {
    storeSpreadRows(pool_.schedule, week_, rowsFromControls());
    pool_.schedule.ScheduleDirty = !SaveScheduleFile(pool_.schedule, schedulePath_);
    for (int game = 1; game <= games_ && game <= SlotsPerWeek; ++game) {
        if (!checkPointsBox(pointsBoxId(game)))
            return;
    }
    end(spread_ids::Ok);
}

void SpreadDialog::command(int id) {
    switch (id) {
    case spread_ids::Ok:
        onOk();
        return;
    case spread_ids::Cancel:
        end(spread_ids::Cancel);
        return;
    case spread_ids::Help:
        showHelpTopic(port_, SpreadHelpTopic);
        return;
    default:
        return;
    }
}

int runSpreadDialog(QWidget* parent, Pool& pool, UserPort& port, int week) {
    if (!pool.config.pointSpreadOn)
        return spread_ids::Cancel;
    SpreadDialog dialog(parent, pool, port, week);
    return dialog.run();
}

} // namespace varno::entry
