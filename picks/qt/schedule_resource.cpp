// SPDX-License-Identifier: MIT
#include "picks/qt/schedule_resource.h"

#include <QFile>

namespace varno::picks {

// Reads the whole resource into memory and lets CompanionSchedule::fromBytes make the schedule
// from it; a resource that cannot be opened gives nothing.
std::optional<CompanionSchedule> loadCompanionSchedule() {
    QFile resource(QStringLiteral(":/RCDATA_1"));
    if (!resource.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = resource.readAll();
    return CompanionSchedule::fromBytes(
        std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace varno::picks
