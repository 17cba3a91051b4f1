#pragma once

#include "platform/storage/Json.h"

namespace Orvex::Sample {

/// The bundles of the sample range, as its manifest lists them.
class BundleShelf {
public:
    /// Reads the manifest of `aContentFolder`; a range that is not there yet has no bundles.
    explicit BundleShelf(const QString& aContentFolder);

    /// The manifest entries that a model needs, in the order of loading: the dependency manifest, the bundles that
    /// the model depends on, the model's own last. Empty for a model that has no bundle.
    Json EntriesFor(const QString& aModel) const;

private:
    Json _Entries = Json::array();
    /// Bundle name to the names of those it depends on.
    Json _Dependencies = Json::object();
};

} // namespace Orvex::Sample
