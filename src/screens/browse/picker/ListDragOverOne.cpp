/*
 * Times a press on the pointer area: a release within _MaxTime steps the list by one row, while a
 * longer hold starts a drag on the list and forwards the pointer to it until the release.
 */
#include "screens/browse/picker/ListDragOverOne.h"

#include "platform/ui/PointerArea.h"

namespace Orvex {

void ListDragOverOne::StartCount(Vector2 aPointer) {
    _TimeCount = 0.0f;
    _Pointer = aPointer;
    _StartHeight = aPointer.y;
}

void ListDragOverOne::StopCount(Vector2 aPointer) {
    if (std::exchange(_TimeCount, std::nullopt))
        _List->Step(aPointer.y < _StartHeight ? -1 : 1);
    // The pointer cannot change hands during a press, so the area stays until that press is over.
    if (std::exchange(_HasHandedOver, false)) {
        _List->EndDrag();
        Object()->SetActive(false);
    }
}

void ListDragOverOne::Awake() {
    auto* area = GetComponent<PointerArea>();
    area->OnPress.Add(this, &ListDragOverOne::StartCount);
    area->OnDrag.Add(this, [this](Vector2 aPointer) {
        // Kept current so that a drag begins where the pointer is at the handover, not where the
        // press began.
        _Pointer = aPointer;
        if (_HasHandedOver)
            _List->DragTo(aPointer);
    });
    area->OnRelease.Add(this, &ListDragOverOne::StopCount);
}

void ListDragOverOne::Update() {
    if (!_TimeCount || (*_TimeCount += Time::Delta()) < _MaxTime)
        return;
    // Otherwise the release would also step the list.
    _TimeCount.reset();
    // Flipped first, because BeginDrag does not start a drag while ButtonControl is set.
    _List->ButtonControl = !_List->ButtonControl;
    _List->BeginDrag(_Pointer);
    _HasHandedOver = true;
}

} // namespace Orvex
