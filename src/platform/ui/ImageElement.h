#pragma once

#include "platform/ui/Graphic.h"

#include <QImage>
#include <QUrl>

namespace Orvex {

/// The state of a picture or a coloured area: Picture.qml, Icon.qml and Panel.qml draw it. As a texture provider it
/// can be the source of any ShaderEffect.
class ImageElement : public Orvex::Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY pictureChanged)
    Q_PROPERTY(QSizeF pictureSize READ PictureSize NOTIFY pictureChanged)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY pictureChanged)
    Q_PROPERTY(float fillAmount READ FillAmount WRITE SetFillAmount NOTIFY fillAmountChanged)

public:
    ImageElement();
    ~ImageElement() override;

    /// A packed picture is drawn from its file when it is first asked for, mostly when it is first shown: most of
    /// the screens made at start are hidden.
    const QImage& Picture() const;
    void SetPicture(const QImage& aPicture);
    bool HasPicture() const { return !PictureSize().isEmpty(); }
    QSizeF PictureSize() const;

    /// Takes the picture from a file packed into the application ("qrc:/...").
    const QUrl& Source() const { return _Source; }
    void SetSource(const QUrl& aSource);

    /// From 0 to 1, for looks that show progress.
    float FillAmount() const { return _FillAmount; }
    void SetFillAmount(float aAmount);

    bool isTextureProvider() const override { return true; }
    QSGTextureProvider* textureProvider() const override;

Q_SIGNALS:
    void pictureChanged();
    void fillAmountChanged();

private:
    class Provider;

    void ShowPicture(const QImage& aPicture);

    mutable QImage _Picture;
    QUrl _Source;
    /// Whether the picture comes from _Source, and how large it will be.
    bool _IsPacked = false;
    mutable QSize _PackedSize;
    float _FillAmount = 1;
    mutable std::unique_ptr<Provider> _Provider;
};

} // namespace Orvex
