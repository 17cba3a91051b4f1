#pragma once

#include "platform/async/TaskRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/TextElement.h"

namespace Orvex::ReviewTool::View::Components {

/// Turns the camera to a preset; the active one is larger and in the accent colour.
class CameraButtonComponent : public Orvex::Button {
    Q_OBJECT
    QML_ELEMENT
    /// The preset: degrees of yaw.
    Q_PROPERTY(QString preset MEMBER Preset)
    Q_PROPERTY(Orvex::TextElement* label MEMBER Label)
    Q_PROPERTY(Orvex::ImageElement* icon MEMBER Icon)

public:
    static constexpr float ACTIVE_ICON_WIDTH = 50;
    static constexpr float INACTIVE_ICON_WIDTH = 30;

    QString Preset;
    TextElement* Label = nullptr;
    ImageElement* Icon = nullptr;

    void SetActiveState(bool aActive);

private:
    TaskRunner _Resize;
};

} // namespace Orvex::ReviewTool::View::Components
