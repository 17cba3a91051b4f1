/*
 * Steers a flickable through the names of its properties and hangs the content beneath it. The
 * flickable and the content may arrive in either order, since both setters call AdoptContent,
 * which waits for the two. The scroll position is kept in the flickable alone, so SetFlickable
 * must have run before it is read or set.
 */
#include "platform/ui/ScrollView.h"

#include "platform/async/Failure.h"

namespace Orvex {

void ScrollView::SetContent(QQuickItem* aContent) {
    _Content = aContent;
    AdoptContent();
    Q_EMIT contentChanged();
}

Vector2 ScrollView::ScrollPosition() const {
    return {_Flickable->property("contentX").toFloat(), _Flickable->property("contentY").toFloat()};
}

void ScrollView::SetScrollPosition(Vector2 aPosition) {
    // A flick still under way would go on moving the content after the new position is set.
    QMetaObject::invokeMethod(_Flickable, "cancelFlick");
    _Flickable->setProperty("contentX", aPosition.x);
    _Flickable->setProperty("contentY", aPosition.y);
}

Vector2 ScrollView::MaxScrollPosition() const {
    // Content 300 high in a view 500 high gives 0, not -200.
    return _Content ? glm::max(Vector2(_Content->width(), _Content->height()) - Size(), 0.0f) : Vector2(0);
}

float ScrollView::VerticalNormalizedPosition() const {
    return 1 - InverseLerp(0, MaxScrollPosition().y, ScrollPosition().y);
}

void ScrollView::SetVerticalNormalizedPosition(float aPosition) {
    // With a maximum of 400, 1 scrolls to 0 and 0.25 to 300.
    SetScrollPosition({ScrollPosition().x, Lerp(MaxScrollPosition().y, 0, aPosition)});
}

bool ScrollView::IsDragging() const {
    return _Flickable->property("dragging").toBool();
}

void ScrollView::SetScrollEnabled(bool aIsEnabled) {
    _Flickable->setProperty("interactive", aIsEnabled);
}

void ScrollView::HandleScroll() {
    RunReporting(OnScrolled);
}

void ScrollView::SetFlickable(QQuickItem* aFlickable) {
    _Flickable = aFlickable;
    // The flickable's class is private to Qt Quick, so its signals can only be named.
    connect(aFlickable, SIGNAL(contentXChanged()), this, SLOT(HandleScroll()));
    connect(aFlickable, SIGNAL(contentYChanged()), this, SLOT(HandleScroll()));
    AdoptContent();
}

void ScrollView::AdoptContent() {
    if (_Flickable && _Content)
        _Content->setParentItem(_Flickable->property("contentItem").value<QQuickItem*>());
}

} // namespace Orvex
