#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Element.h"

namespace Orvex::Bikes::View::Components::ModelsPanel {

/// Animates one category's panel: its "Bikes" rise from below the screen, and then its "MoreButton", if any, pops up.
class CategoryItem : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool masked MEMBER _IsMasked NOTIFY maskedChanged)

public:
    Element& Rect() const { return *GetComponent<Element>(); }
    Element& Bikes() const { return *Object()->Find<Element>("Bikes"); }

    /// Whether the panel ends in a slanted edge at its right.
    void SetMasked(bool aIsMasked);

    void Show(float aDelay);
    void HideBikes();
    void HideMoreBikeButton() { ShowMoreBikeButton(0); }

Q_SIGNALS:
    void maskedChanged();

private:
    void SetBikesTop(float aOffset) const;
    void SetLabelsActive(bool aIsActive) const;
    void ShowMoreBikeButton(float aAmount) const;
    Task AnimateIn(float aDelay);

    bool _IsMasked = true;
};

} // namespace Orvex::Bikes::View::Components::ModelsPanel
