#include "screens/browse/older/common/ModelsPanelBgImage.h"

#include "platform/scene/FrameLoop.h"

namespace Orvex {

namespace {

/// The share of the way to its targets that the effect goes each frame.
constexpr float EASING = 0.2f;

/// A smaller gap cannot be seen, and is not worth drawing again.
constexpr float SETTLED = 0.001f;

} // namespace

ModelsPanelBgImage::ModelsPanelBgImage() {
    FrameLoop::Instance().Draw.Add(this, &ModelsPanelBgImage::Ease);
    using Signal = void (ImageElement::*)();
    for (const Signal change : std::initializer_list<Signal>{&QQuickItem::widthChanged, &QQuickItem::heightChanged,
                                                             &ImageElement::pictureChanged})
        connect(this, change, this, &ModelsPanelBgImage::visibleAreaChanged);
}

QRectF ModelsPanelBgImage::VisibleArea() const {
    if (!HasPicture() || size().isEmpty())
        return {};
    const QSizeF covering = PictureSize().scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QSizeF part(width() / covering.width(), height() / covering.height());
    return {{(1 - part.width()) * Pivot().x, (1 - part.height()) * (1 - Pivot().y)}, part};
}

void ModelsPanelBgImage::Ease() {
    const Vector2 target(GreyScale, Darkness);
    if (!IsActiveInHierarchy() || glm::distance(_Shown, target) < SETTLED)
        return;
    _Shown = Lerp(_Shown, target, EASING);
    Q_EMIT effectChanged();
}

} // namespace Orvex
