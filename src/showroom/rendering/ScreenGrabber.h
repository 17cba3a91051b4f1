#pragma once

#include "platform/render/Camera.h"
#include "platform/ui/ImageElement.h"

namespace Orvex::Bikes::View::Components {

/// Captures, on request, the next picture that the camera of its object renders.
class ScreenGrabber : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isDebug MEMBER IsDebug)

public:
    bool IsGrabbing() const { return _IsGrabbing; }
    void SetIsGrabbing(bool aIsGrabbing);

    /// The picture is RGB and as large as the screen.
    Event<const QImage&> OnScreenGrab;
    /// Shows the last capture in the screen's top left corner.
    bool IsDebug = false;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Grab(const RenderTexture& aRendered);

    bool _IsGrabbing = false;
    QImage _Picture;
    QPointer<ImageElement> _Preview;
};

} // namespace Orvex::Bikes::View::Components
