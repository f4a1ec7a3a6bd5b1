// SPDX-License-Identifier: MIT
#pragma once
// "TEXT_DIALOG": a caption, a centred prompt and one upper-case edit line, or a number box
// taking digits only (the picks program's week question, "GWNDLG", has this form).
#include "core/colors.h"
#include "core/user_port.h"
#include "ui/dialog.h"

namespace varno::ui {

class TextDialog : public Dialog {
    Q_OBJECT
public:
    TextDialog(const TextRequest& request, const ProgramColors& colors, QWidget* parent = nullptr);

    // The edit text after OK: at most size - 1 characters.
    const std::string& result() const { return result_; }

protected:
    void setupDialog() override;
    bool canClose() override;

private:
    TextRequest request_;
    std::string result_;
};

} // namespace varno::ui
