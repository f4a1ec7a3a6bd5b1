// SPDX-License-Identifier: MIT
#include "shell/qt/shipped_seasons.h"

#include <QFile>

namespace varno::shell {

// Walks ShippedSeasonTable in order and pairs each entry with the raw bytes of its resource, read
// whole in binary mode; a year whose resource does not open is skipped.
ShippedSeasons shippedSeasonsFromResources() {
    ShippedSeasons seasons;
    for (const ShippedSeasonEntry& entry : ShippedSeasonTable) {
        QFile resource(QStringLiteral(":/seasons/%1").arg(entry.year));
        if (!resource.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = resource.readAll();
        seasons.push_back({entry, std::string(bytes.constData(), std::size_t(bytes.size()))});
    }
    return seasons;
}

} // namespace varno::shell
