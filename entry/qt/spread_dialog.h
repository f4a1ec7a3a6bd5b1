#pragma once
// SPREAD_DLG: favourite and points of each game of one week; OK stores and saves.
#include <string>

#include "core/pool.h"
#include "entry/spread_entry.h"
#include "ui/dialog.h"

namespace varno::entry {

class SpreadDialog : public ui::Dialog {
    Q_OBJECT
public:
    // `schedulePath` is the file OK writes.
    SpreadDialog(QWidget* parent, Pool& pool, UserPort& port, int week,
                 std::string schedulePath = ScheduleFileName);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void setupDialog() override;
    void command(int id) override;
    void notify(int id, ui::Notify code) override;

private:
    void build();
    std::vector<SpreadRow> rowsFromControls() const;
    // The range message when the points box holds an incomplete entry; false then, and
    // the focus is back in the box.
    bool checkPointsBox(int id);
    void onOk();
    int unnamed() { return --unnamedId_; }

    Pool& pool_;
    UserPort& port_;
    int week_;
    int games_;
    std::string schedulePath_;
    bool checking_ = false;
    int unnamedId_ = 0;
};

} // namespace varno::entry
