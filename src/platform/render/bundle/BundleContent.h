#pragma once

#include "platform/render/AnimationTrack.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/bundle/AssetBundle.h"
#include "platform/render/stage/Handedness.h"

namespace Orvex {

/// A top-level object of a bundle, as plain data.
struct ObjectTemplate {
    struct Node {
        QString Name;
        /// An earlier node; none for the first.
        std::optional<size_t> Parent;
        Placement Local;
        std::vector<Primitive> Primitives;
    };

    std::vector<Node> Nodes;
    /// Null when nothing in it moves.
    std::shared_ptr<AnimationClip> Clip;
};

/// What a bundle file holds, checked and in scene coordinates.
struct BundleContent {
    QString Name;
    std::vector<ObjectTemplate> Templates;
    std::vector<std::shared_ptr<Material>> Materials;
    /// Those of the materials that only stand in for a dependency's.
    std::vector<std::shared_ptr<Material>> SharedMaterials;
    std::optional<DependencyManifest> Manifest;
};

} // namespace Orvex
