#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/ImageElement.h"

namespace Orvex::Bikes::View::Components {

/// Scales up a picture that is fitted into the screen, or into ParentElem, until it covers that area.
class ImageScaler : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float targetWidth MEMBER TargetWidth)
    Q_PROPERTY(float targetHeight MEMBER TargetHeight)
    Q_PROPERTY(float textureSize MEMBER TextureSize)
    Q_PROPERTY(Orvex::ImageElement* backgroundViewImage MEMBER BackgroundViewImage)
    Q_PROPERTY(Orvex::Element* parentElem MEMBER ParentElem)
    Q_PROPERTY(float uiScaleX MEMBER UIScaleX)
    Q_PROPERTY(float uiScaleY MEMBER UIScaleY)
    Q_PROPERTY(bool autoResize MEMBER AutoResize)
    Q_PROPERTY(bool allowScaleAllRatios MEMBER AllowScaleAllRatios)
    Q_PROPERTY(bool forceAlwaysUpdate MEMBER ForceAlwaysUpdate)

public:
    /// The picture's size in pixels.
    float TargetWidth = 0;
    float TargetHeight = 0;

    /// The side of the square texture that the picture was squeezed into; 0 when it was not.
    float TextureSize = 0;

    /// The behaviour's own image when unset.
    ImageElement* BackgroundViewImage = nullptr;
    Element* ParentElem = nullptr;
    float UIScaleX = 1;
    float UIScaleY = 1;
    bool AutoResize = true;
    bool AllowScaleAllRatios = true;

    /// Rescales every few frames, for an area that can change while the screen does not.
    bool ForceAlwaysUpdate = false;

    void SetTargetSize(QSize aPictureSize);

    /// A zero argument is measured.
    void UpdateScale(int aScreenWidth, int aScreenHeight);
    void ResetUpdateScale();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Vector2 _CurrentScreenSize{0};
    int _LateUpdateFrameWait = 3;
};

} // namespace Orvex::Bikes::View::Components
