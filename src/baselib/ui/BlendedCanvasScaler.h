#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/UICanvas.h"

namespace Vosk::StageLib::UI {

/// Scales a root canvas by a blend of the screen's resolution and its physical density. A changed setting takes effect
/// in the next frame.
class BlendedCanvasScaler : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF referenceResolution MEMBER ReferenceResolution)
    Q_PROPERTY(float referenceDPI MEMBER ReferenceDPI)
    Q_PROPERTY(float fallbackScreenDPI MEMBER FallbackScreenDPI)
    Q_PROPERTY(float physicalScaleAmount MEMBER PhysicalScaleAmount)
    Q_PROPERTY(float dynamicPixelsPerUnit MEMBER DynamicPixelsPerUnit)
    Q_PROPERTY(float referencePixelsPerUnit MEMBER ReferencePixelsPerUnit)
    Q_PROPERTY(bool useTestSettings MEMBER _UseTestSettings)
    Q_PROPERTY(float testDPI MEMBER _TestDPI)
    Q_PROPERTY(QSizeF testResolution MEMBER _TestResolution)

public:
    QSizeF ReferenceResolution{800, 600};
    float ReferenceDPI = 96;
    float FallbackScreenDPI = 96;

    /// 0 scales by resolution only, 1 by density only.
    float PhysicalScaleAmount = 0;
    float DynamicPixelsPerUnit = 1;
    float ReferencePixelsPerUnit = 100;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void HandleScreenCanvas();
    void HandleWorldCanvas();
    void SetScaleFactor(float aScaleFactor);
    void SetReferencePixelsPerUnit(float aReferencePixelsPerUnit);

    bool _UseTestSettings = false;
    float _TestDPI = 326;
    QSizeF _TestResolution{1334, 750};
    Orvex::UICanvas* _Canvas = nullptr;
    float _PrevScaleFactor = 1;
    float _PrevReferencePixelsPerUnit = 100;
};

} // namespace Vosk::StageLib::UI
