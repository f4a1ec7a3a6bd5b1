// SPDX-License-Identifier: MIT
#pragma once
// The entry dialogs opened the way the main window opens them, on the offscreen platform
// and with a scripted port.
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

#include "core/pool.h"
#include "testing/scripted_port.h"

namespace varno::entry {

// Shows the dialog without blocking and makes it the active window: without that the
// offscreen platform moves no focus, and the dialogs' Enter handling follows the focus.
template <class DialogT> void showActive(DialogT& dialog) {
    dialog.start();
    QApplication::setActiveWindow(&dialog);
}

template <class DialogT> class EntryDialogTest : public ::testing::Test {
protected:
    // `extra` follows the week in the dialog's constructor.
    template <class... Extra> DialogT& open(int week, Extra&&... extra) {
        dialog =
            std::make_unique<DialogT>(nullptr, pool, port, week, std::forward<Extra>(extra)...);
        showActive(*dialog);
        return *dialog;
    }

    Pool pool;
    varno::testing::ScriptedPort port;
    std::unique_ptr<DialogT> dialog;
};

} // namespace varno::entry
