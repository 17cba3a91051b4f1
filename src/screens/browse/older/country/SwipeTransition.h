#pragma once

#include "platform/scene/Behaviour.h"

namespace Orvex::Bikes::View::Components {

/// Wipes a band into a panel and out again, through the "_Value" of the effect that draws it.
class SwipeTransition : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* swipeMaterial MEMBER _SwipeMaterial)

public:
    float Swipe() const { return _Swipe; }
    void SetSwipe(float aSwipe);

    void Show(float aStartDelay);
    void Hide();

protected:
    void Start() override { SetSwipe(_Swipe); }

private:
    Task AnimateIn(float aDelay);

    QQuickItem* _SwipeMaterial = nullptr;
    float _Swipe = 0;
};

} // namespace Orvex::Bikes::View::Components
