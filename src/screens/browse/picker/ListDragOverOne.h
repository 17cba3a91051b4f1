#pragma once

#include "platform/scene/Behaviour.h"
#include "screens/browse/picker/ScrollList.h"

namespace Orvex {

/// Sits on a pointer area over a list: a short drag steps the list by one row, and a press held for `maxTime` switches
/// the area off and hands over to free dragging.
class ListDragOverOne : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Bikes::View::Components::Settings::ScrollList* list MEMBER _List)
    Q_PROPERTY(float maxTime MEMBER _MaxTime)

public:
    void StartCount(Vector2 aPointer);
    void StopCount(Vector2 aPointer);

protected:
    void Awake() override;
    void OnEnable() override { _TimeCount.reset(); }
    void Update() override;

private:
    Bikes::View::Components::Settings::ScrollList* _List = nullptr;
    float _MaxTime = 0.25f;

    /// How long the pointer has been down; absent while it is not.
    std::optional<float> _TimeCount;
    float _StartHeight = 0;
    Vector2 _Pointer{0};
    bool _HasHandedOver = false;
};

} // namespace Orvex
