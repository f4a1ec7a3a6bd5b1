// SPDX-License-Identifier: MIT
#pragma once
// The installer's texts and paths as Qt's strings: paths in the file system's own
// encoding, and the messages' "\r\n" as line breaks.
#include <QFile>
#include <QString>
#include <string>
#include <string_view>

namespace varno::install {

inline QString toQt(std::string_view text) {
    return QFile::decodeName(QByteArray(text.data(), qsizetype(text.size())))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

inline std::string fromQt(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

} // namespace varno::install
