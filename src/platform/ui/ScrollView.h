#pragma once

#include "platform/async/Event.h"
#include "platform/ui/Element.h"

namespace Orvex {

/// The state of a scrolling area; Scroller.qml gives it its flickable.
class ScrollView : public Orvex::Element {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* flickable READ Flickable WRITE SetFlickable)
    Q_PROPERTY(QQuickItem* content READ Content WRITE SetContent NOTIFY contentChanged)

public:
    Event<> OnScrolled;

    /// What scrolls: any item, whose size is the size of the content.
    QQuickItem* Content() const { return _Content; }
    void SetContent(QQuickItem* aContent);

    /// How far the content has moved from its start: x to the left, y upwards. Setting it ends a flick.
    Vector2 ScrollPosition() const;
    void SetScrollPosition(Vector2 aPosition);
    Vector2 MaxScrollPosition() const;

    /// 1 at the top, 0 at the bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float aPosition);

    bool IsDragging() const;
    void SetScrollEnabled(bool aIsEnabled);

Q_SIGNALS:
    void contentChanged();

private Q_SLOTS:
    void HandleScroll();

private:
    QQuickItem* Flickable() const { return _Flickable; }
    void SetFlickable(QQuickItem* aFlickable);
    void AdoptContent();

    QQuickItem* _Flickable = nullptr;
    QPointer<QQuickItem> _Content;
};

} // namespace Orvex
