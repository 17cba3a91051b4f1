#pragma once

namespace Orvex::Bikes::Model::Enums {

/// What a picture shows; picks the packed picture that stands in for one that cannot be had.
enum class TextureType { Logo, Swatch, Thumbnail, Category, Other };

} // namespace Orvex::Bikes::Model::Enums
