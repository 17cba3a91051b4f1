#pragma once

#include "platform/ui/ImageElement.h"
#include "showroom/image/SceneImage.h"

namespace Orvex::ReviewTool::View::Mediators {

/// What lies behind the bike: the backdrop of its range, and the dark one of the technology close-ups.
class SceneImageContainer : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Bikes::View::Components::SceneImage* sceneImage MEMBER _SceneImage)
    Q_PROPERTY(Orvex::ImageElement* backgroundImage MEMBER _BackgroundImage)
    Q_PROPERTY(Orvex::ImageElement* techBackground MEMBER _TechBackground)
    Q_PROPERTY(Orvex::ImageElement* techBackgroundInner MEMBER _TechBackgroundInner)
    /// One picture for each BikeRange, in its order.
    Q_PROPERTY(QList<QUrl> sprites MEMBER _Sprites)

public:
    Bikes::View::Components::SceneImage* SceneImage() const { return _SceneImage; }
    ImageElement* BackgroundImage() const { return _BackgroundImage; }

    Vector2 Offset() const { return _Offset; }
    /// Slides the whole picture there.
    void SetOffset(Vector2 aOffset);

    /// Answers the picture shown afterwards; an index without one leaves it as it is.
    QImage SetBackgroundImage(int aIndex);

    void SetBackgroundColour(const QColor& aColour);
    void SetTechBackground();
    void SetRegularBackground();

    /// The backdrop as it is now, for a picture that is taken outside the interface.
    QImage PaintBackdrop(QSize aSize) const;

private:
    void FadeColour(ImageElement* aImage, const QColor& aColour);

    Bikes::View::Components::SceneImage* _SceneImage = nullptr;
    ImageElement* _BackgroundImage = nullptr;
    ImageElement* _TechBackground = nullptr;
    ImageElement* _TechBackgroundInner = nullptr;
    QList<QUrl> _Sprites;
    Vector2 _Offset{0};
};

} // namespace Orvex::ReviewTool::View::Mediators
