/*
 * Recolours, swaps and slides the layers behind the bike, and can flatten them into one picture.
 * The colour setters all go through FadeColour, so a layer on show blends over half a second while
 * one that is off takes its colour at once. PaintBackdrop reads the colours of that moment, so a
 * call during a fade catches the half-way look.
 */
#include "showroom/image/SceneImageContainer.h"

#include <QPainter>

#include "baselib/tweens/ImageColorTweenComponent.h"
#include "baselib/tweens/RectTransformAnchoredPositionTweenComponent.h"

namespace Orvex::ReviewTool::View::Mediators {

namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr float SLIDE_SECONDS = 0.5f;

} // namespace

void SceneImageContainer::SetOffset(Vector2 aOffset) {
    _Offset = aOffset;
    if (auto* tween = GetComponent<Components::RectTransformAnchoredPositionTweenComponent>())
        tween->To(aOffset, SLIDE_SECONDS, {.Ease = Components::Easing::Functions::CubicEaseOut});
}

QImage SceneImageContainer::SetBackgroundImage(int aIndex) {
    // Outside the list, value() gives an empty URL, which is how an unknown index is told apart.
    if (const QUrl sprite = _Sprites.value(aIndex); !sprite.isEmpty() && sprite != _BackgroundImage->Source())
        _BackgroundImage->SetSource(sprite);
    return _BackgroundImage->Picture();
}

void SceneImageContainer::SetBackgroundColour(const QColor& aColour) {
    FadeColour(_BackgroundImage, aColour);
}

void SceneImageContainer::SetTechBackground() {
    FadeColour(_TechBackground, Qt::black);
    FadeColour(_TechBackgroundInner, Qt::white);
    SetBackgroundColour(QColor::fromRgbF(0.15f, 0.15f, 0.15f));
}

void SceneImageContainer::SetRegularBackground() {
    // Each layer keeps its own RGB and loses only its alpha, so it fades out without a shift in
    // hue.
    FadeColour(_TechBackground, QColor::fromRgbF(0, 0, 0, 0));
    FadeColour(_TechBackgroundInner, QColor::fromRgbF(1, 1, 1, 0));
    SetBackgroundColour(Qt::white);
}

QImage SceneImageContainer::PaintBackdrop(QSize aSize) const {
    QImage backdrop(aSize, QImage::Format_RGB32);
    backdrop.fill(_BackgroundImage->Color());
    QPainter painter(&backdrop);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Multiplying tints the picture with the fill: under the 0.15 grey a white pixel ends at 0.15,
    // under white the picture stays as it is.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.drawImage(backdrop.rect(), _BackgroundImage->Picture());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(backdrop.rect(), _TechBackground->Color());
    painter.setOpacity(_TechBackgroundInner->Color().alphaF());
    painter.drawImage(backdrop.rect(), _TechBackgroundInner->Picture());
    return backdrop;
}

void SceneImageContainer::FadeColour(ImageElement* aImage, const QColor& aColour) {
    // An image that is off runs no tween, and must not come back in its old colour.
    if (aImage->IsActiveInHierarchy())
        aImage->GetComponent<Components::ImageColorTweenComponent>()->To(aColour, FADE_SECONDS);
    else
        aImage->SetColor(aColour);
}

} // namespace Orvex::ReviewTool::View::Mediators
