// SPDX-License-Identifier: MIT
#include "ui/file_chooser.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "ui/text_codec.h"

namespace varno::ui {

// Turns a FileDialog request into a configured Qt dialog, and the user's choice into a path
// string. buildFileDialog redirects Qt's settings first and then constructs a dialog holding its
// own copy of the request, whose accept() tests the chosen name before Qt handles it. acceptedPath
// repeats that name test on the result and adds the folder test. File names cross by Qt's file
// name encoding, while titles, filters and the suffix go through toQString.
std::string toNativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString fromNativePath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

namespace {

// Compares the last path component alone, so the folder plays no part: with "plan.dtw" refused,
// /tmp/PLAN.DTW is refused as well. An empty list refuses nothing.
bool isRefusedName(const FileDialog& request, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    for (const std::string& refused : request.refusedNames)
        if (name.compare(fromNativePath(refused), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Qt asks whether to replace an existing file inside its own accept(), so a refused
// name is caught before that.
class RefusingFileDialog final : public QFileDialog {
public:
    RefusingFileDialog(QWidget* parent, const QString& title, FileDialog request)
        : QFileDialog(parent, title), request_(std::move(request)) {}

    void accept() override {
        // The file modes set by buildFileDialog select a single file, so looking at the first
        // entry is enough.
        const QStringList files = selectedFiles();
        // A folder of that name is only opened, as any other folder.
        if (!files.isEmpty() && !QFileInfo(files.first()).isDir() &&
            isRefusedName(request_, files.first())) {
            QApplication::beep();
            reject();
            return;
        }
        QFileDialog::accept();
    }

private:
    FileDialog request_;
};

} // namespace

void keepQtDialogSettingsUnwritten() {
    // The static's initialiser runs once, so later calls change nothing.
    static const bool kept = [] {
        // A file inside a device: no folder can be made there, for root neither.
        const QString nowhere = QStringLiteral("/dev/null");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
        return true;
    }();
    (void)kept;
}

QString nameFilter(const FileFilter& filter) {
    QString description = toQString(filter.description).trimmed();
    QString patterns = toQString(filter.pattern);
    // Qt separates patterns by spaces, and simplified() then removes the surplus ones: "*.dtw;
    // *.dat;" becomes "*.dtw *.dat".
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    patterns = patterns.simplified();
    if (patterns.isEmpty())
        patterns = QStringLiteral("*");
    // A description that brings its own parentheses wins, and the separate pattern is not used.
    if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1Char('(')))
        return description;
    if (description.isEmpty())
        return patterns;
    return description + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

std::unique_ptr<QFileDialog> buildFileDialog(const FileDialog& request, QWidget* parent) {
    // QSettings::setPath does not reach settings objects that already exist, so this has to come
    // before the dialog is constructed.
    keepQtDialogSettingsUnwritten();
    auto dialog = std::make_unique<RefusingFileDialog>(parent, toQString(request.title), request);
    // Qt's own dialog looks the same everywhere and honours every option below.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    const bool save = request.kind == FileDialog::Kind::Save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // When saving, fileMustExist is ignored, since the target may be a new file.
    dialog->setFileMode(request.fileMustExist && !save ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    QStringList filters;
    for (const FileFilter& f : request.filters)
        filters << nameFilter(f);
    if (!filters.isEmpty())
        dialog->setNameFilters(filters);
    if (!request.defaultExtension.empty())
        dialog->setDefaultSuffix(toQString(request.defaultExtension));
    // The folder is set before the name, so that a bare name is taken relative to it.
    if (!request.initialDirectory.empty())
        dialog->setDirectory(fromNativePath(request.initialDirectory));
    if (!request.initialName.empty())
        dialog->selectFile(fromNativePath(request.initialName));
    return dialog;
}

std::optional<std::string> acceptedPath(const FileDialog& request, const QString& chosen) {
    if (chosen.isEmpty() || isRefusedName(request, chosen))
        return std::nullopt;
    // Tests the folder that would hold the file; the file itself may be absent.
    if (request.pathMustExist && !QFileInfo(chosen).absoluteDir().exists())
        return std::nullopt;
    return toNativePath(chosen);
}

} // namespace varno::ui
