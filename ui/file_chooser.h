// SPDX-License-Identifier: MIT
#pragma once
// The file dialog built from the program's FileDialog request. Paths cross in the file
// system's own encoding (what std::fstream opens), not in Windows-1252.
#include <QFileDialog>
#include <memory>
#include <optional>
#include <string>

#include "core/user_port.h"

namespace varno::ui {

// "VARNO files (*.dtw)" as Qt wants a filter: the description, followed by the
// patterns in parentheses unless it already ends with them; ';' separated patterns
// become space separated.
QString nameFilter(const FileFilter& filter);

// A name of the request's refusedNames, chosen in the dialog, ends it at once as
// cancelled, with the default beep: before the dialog asks whether to replace an
// existing file of that name.
std::unique_ptr<QFileDialog> buildFileDialog(const FileDialog& request, QWidget* parent);

// The accepted path, or nothing when its name is one of the refused names (compared
// without regard to case).
std::optional<std::string> acceptedPath(const FileDialog& request, const QString& chosen);

// Qt's own dialogs keep what they remember (the file dialog's folders and history, the
// colour dialog's custom colours) in a "QtProject" settings file of the user's settings
// folder. VARNO's settings are VARNOW.INI alone: from the first call on, Qt's settings
// of the user go where nothing can be written. Call it before the first dialog is made.
void keepQtDialogSettingsUnwritten();

std::string toNativePath(const QString& path);
QString fromNativePath(const std::string& path);

} // namespace varno::ui
