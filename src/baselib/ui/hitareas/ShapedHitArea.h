#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Behaviour.h"

namespace Vosk::StageLib::UI {

/// Makes its element take the pointer within a shape and let it through elsewhere. It draws nothing. An element may
/// have several: a point must then lie in all that are enabled.
class ShapedHitArea : public Orvex::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    bool IsRaycastLocationValid(Orvex::Vector2 aScreenPoint) const;

protected:
    /// aPoint runs from -1 to 1 across the element, y up.
    virtual bool IsInShape(Orvex::Vector2 aPoint) const = 0;

    void Awake() override;

private:
    friend class HitMask;

    bool IsHit(QPointF aItemPoint) const;
};

/// What Qt Quick asks whether a point belongs to an element with shaped hit areas. It belongs to the element.
class HitMask : public QObject {
    Q_OBJECT

public:
    explicit HitMask(QQuickItem* aElement) : QObject(aElement) {}

    Q_INVOKABLE bool contains(const QPointF& aPoint) const;
};

} // namespace Vosk::StageLib::UI
