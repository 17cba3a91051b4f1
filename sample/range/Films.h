#pragma once

#include "sample/range/Range.h"

namespace Orvex::Sample {

/// An entry of the media lists, of which every model has one of each kind. The films themselves are not part of the
/// sample: they would be on the video service.
struct Film {
    const char* Key;
    const char* Title;
    const char* Duration;
    /// What its thumbnail shows; none for the whole bike.
    std::optional<PointOfInterest> Subject;
};

inline constexpr std::array<Film, 3> FILMS = {{
    {"reveal", "%1: the reveal", "1:24"},
    {"engine", "Inside the %1 engine", "3:47", PointOfInterest::Engine},
    {"design", "Designing the %1", "2:36", PointOfInterest::Headlamp},
}};

inline QString VideoId(const Film& aFilm, const Model& aModel) {
    return aModel.Name.toLower() + '-' + aFilm.Key;
}

inline QString VideoLink(const Film& aFilm, const Model& aModel) {
    return "https://video.example.com/watch?v=" + VideoId(aFilm, aModel);
}

} // namespace Orvex::Sample
