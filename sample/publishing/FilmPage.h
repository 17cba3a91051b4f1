#pragma once

#include "sample/range/Films.h"

#include <QByteArray>
#include <QSize>

namespace Orvex::Sample {

/// The video service's page of a film: the film alone, playing in the whole window. It says the film's size, as link
/// resolvers read it, and points at the film and its thumbnail on the same host.
QByteArray FilmPage(const Film& aFilm, const Model& aModel, QSize aSize);

} // namespace Orvex::Sample
