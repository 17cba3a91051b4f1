#pragma once

#include "platform/scene/Behaviour.h"
#include "showroom/lighting/LightingSettings.h"

namespace AssetProject {

/// Marks the point of a scene from which an authoring tool is to take the cube maps of some lighting settings. It does
/// nothing by itself.
class EnvironmentProbe : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float convolutionScale MEMBER ConvolutionScale)
    Q_PROPERTY(RenderingPath renderPath MEMBER RenderPath)

public:
    enum class RenderingPath { Forward, Deferred };
    Q_ENUM(RenderingPath)

    std::shared_ptr<LightingSettings> OutputSettings;
    float ConvolutionScale = 1;
    RenderingPath RenderPath = RenderingPath::Forward;
};

} // namespace AssetProject
