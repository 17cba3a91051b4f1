#pragma once

#include "platform/ui/Element.h"

namespace Orvex {

/// The top of an interface. A root canvas covers the screen, and one of its units is `scaleFactor` pixels.
class UICanvas : public Orvex::Element {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float scaleFactor READ ScaleFactor WRITE SetScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(bool worldSpace MEMBER _IsWorldSpace)

public:
    UICanvas();

    float ScaleFactor() const { return _ScaleFactor; }
    void SetScaleFactor(float aFactor);

    float ReferencePixelsPerUnit() const { return _ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float aPixels) { _ReferencePixelsPerUnit = aPixels; }

    /// A world-space canvas keeps the size that the scene gives it.
    bool IsWorldSpace() const { return _IsWorldSpace; }
    bool IsRootCanvas() const;

Q_SIGNALS:
    void scaleFactorChanged();

protected:
    void OnHierarchyChanged() override { CoverScreen(); }

private:
    void CoverScreen();

    float _ScaleFactor = 1;
    float _ReferencePixelsPerUnit = 100;
    bool _IsWorldSpace = false;
};

} // namespace Orvex
