#include "ui/file_chooser.h"

#include <QFile>
#include <QFileInfo>

#include "ui/text_codec.h"

namespace varno::ui {

std::string toNativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString fromNativePath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString nameFilter(const FileFilter& filter) {
    QString description = toQString(filter.description).trimmed();
    QString patterns = toQString(filter.pattern);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    patterns = patterns.simplified();
    if (patterns.isEmpty())
        patterns = QStringLiteral("*");
    if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1Char('(')))
        return description;
    if (description.isEmpty())
        return patterns;
    return description + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

std::unique_ptr<QFileDialog> buildFileDialog(const FileDialog& request, QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, toQString(request.title));
    // Qt's own dialog looks the same everywhere and honours every option below.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    const bool save = request.kind == FileDialog::Kind::Save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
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
    if (!request.initialDirectory.empty())
        dialog->setDirectory(fromNativePath(request.initialDirectory));
    if (!request.initialName.empty())
        dialog->selectFile(fromNativePath(request.initialName));
    return dialog;
}

std::optional<std::string> acceptedPath(const FileDialog& request, const QString& chosen) {
    if (chosen.isEmpty())
        return std::nullopt;
    const QString name = QFileInfo(chosen).fileName();
    for (const std::string& refused : request.refusedNames)
        if (name.compare(fromNativePath(refused), Qt::CaseInsensitive) == 0)
            return std::nullopt;
    if (request.pathMustExist && !QFileInfo(chosen).absoluteDir().exists())
        return std::nullopt;
    return toNativePath(chosen);
}

} // namespace varno::ui
