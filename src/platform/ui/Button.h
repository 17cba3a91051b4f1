#pragma once

#include "platform/ui/PointerArea.h"

namespace Orvex {

/// An element that reports clicks. It has no look of its own: its children show `pressed`, `selected` and
/// `interactable`.
class Button : public Orvex::PointerArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool selected READ IsSelected WRITE SetSelected NOTIFY selectedChanged)

public:
    Button();

    Event<> OnClick;

    /// While off, the button still blocks the pointer but reports nothing.
    bool IsInteractable() const { return _IsInteractable; }
    void SetInteractable(bool aIsInteractable);

    /// For the look only: a click does not change it.
    bool IsSelected() const { return _IsSelected; }
    void SetSelected(bool aIsSelected);

Q_SIGNALS:
    void interactableChanged();
    void selectedChanged();

protected:
    void HandleClick() override;

private:
    bool _IsInteractable = true;
    bool _IsSelected = false;
};

} // namespace Orvex
