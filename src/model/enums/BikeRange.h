#pragma once

#include <optional>

#include <QStringList>

namespace Orvex::Bikes::Model::Enums {

/// Its value is the index of the range's backdrop.
enum class BikeRange { CITY, RACING, ADVENTURE };

/// The range that an id names.
inline std::optional<BikeRange> ParseBikeRange(const QString& aId) {
    const qsizetype index = QStringList{"CITY", "RACING", "ADVENTURE"}.indexOf(aId);
    return index < 0 ? std::nullopt : std::optional(BikeRange(index));
}

} // namespace Orvex::Bikes::Model::Enums
