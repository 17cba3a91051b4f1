#pragma once

#include <QColor>

#include "platform/render/MeshRenderer.h"

namespace Orvex {

/// All that decides what a camera's picture shows, in scene coordinates. Equal shots give equal pictures.
struct Shot {
    struct Item {
        bool operator==(const Item&) const = default;

        Orvex::Primitive Primitive;
        Matrix4 Placement;
        int MaterialRevision;
    };

    struct Lamp {
        bool operator==(const Lamp&) const = default;

        Matrix4 Placement;
        QColor Color;
        float Intensity;
        float Range;
    };

    bool operator==(const Shot&) const = default;

    Matrix4 CameraToWorld;
    Matrix4 Projection;
    QColor Background;
    float LightHeading;
    bool HasDetailedShading;
    bool HasARLighting;
    bool IsSupersampled;
    std::vector<Item> Items;
    std::vector<Lamp> Lamps;
};

} // namespace Orvex
