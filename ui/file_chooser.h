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

std::unique_ptr<QFileDialog> buildFileDialog(const FileDialog& request, QWidget* parent);

// The accepted path, or nothing when its name is one of the refused names (compared
// without regard to case).
std::optional<std::string> acceptedPath(const FileDialog& request, const QString& chosen);

std::string toNativePath(const QString& path);
QString fromNativePath(const std::string& path);

} // namespace varno::ui
