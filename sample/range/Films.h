#pragma once

#include "sample/range/Range.h"

namespace Orvex::Sample {

/// An entry of the media lists, of which every model has one of each kind. The sample host plays the film on its
/// watch page.
struct Film {
    const char* Key;
    const char* Title;
    int Seconds;
    /// What its thumbnail shows; none for the whole bike.
    std::optional<PointOfInterest> Subject;
};

inline constexpr std::array<Film, 3> FILMS = {{
    {"reveal", "%1: the reveal", 10},
    {"engine", "Inside the %1 engine", 8, PointOfInterest::Engine},
    {"design", "Designing the %1", 9, PointOfInterest::Headlamp},
}};

inline QString VideoId(const Film& aFilm, const Model& aModel) {
    return aModel.Name.toLower() + '-' + aFilm.Key;
}

/// As the media lists give it: "0:08".
inline QString Duration(const Film& aFilm) {
    return QString("%1:%2").arg(aFilm.Seconds / 60).arg(aFilm.Seconds % 60, 2, 10, QChar('0'));
}

} // namespace Orvex::Sample
