#include "platform/ui/ImageElement.h"

#include <QImageReader>
#include <QQuickWindow>
#include <QSGTextureProvider>

namespace Orvex {

namespace {

constexpr int DRAWING_HEIGHT = 128;

QImage ReadPacked(const QUrl& aSource) {
    static QHash<QUrl, QImage> cache;
    if (!cache.contains(aSource)) {
        QImageReader reader(':' + aSource.path());
        if (reader.format() == "svg" && reader.size().height() < DRAWING_HEIGHT)
            reader.setScaledSize(reader.size() * (qreal(DRAWING_HEIGHT) / reader.size().height()));
        if (cache.insert(aSource, reader.read())->isNull())
            qWarning().noquote() << aSource.toString() + ": " + reader.errorString();
    }
    return cache.value(aSource);
}

/// Mipmaps are dear for a picture that fills the screen, which does without them while it is drawn at half its size or
/// more.
bool NeedsMipmaps(const ImageElement& aElement) {
    const QSizeF drawn = aElement.mapRectToScene(aElement.boundingRect()).size();
    const QSize picture = aElement.Picture().size();
    return drawn.width() < aElement.window()->width() || picture.width() > 2 * drawn.width() ||
           picture.height() > 2 * drawn.height();
}

} // namespace

class ImageElement::Provider : public QSGTextureProvider {
public:
    explicit Provider(const ImageElement& aElement) : _Element(aElement) {}

    QSGTexture* texture() const override {
        if (!_Texture && _Element.HasPicture() && _Element.window()) {
            const bool hasMipmaps = NeedsMipmaps(_Element);
            _Texture.reset(_Element.window()->createTextureFromImage(
                _Element.Picture(),
                hasMipmaps ? QQuickWindow::TextureHasMipmaps : QQuickWindow::CreateTextureOptions()));
            _Texture->setFiltering(QSGTexture::Linear);
            _Texture->setMipmapFiltering(hasMipmaps ? QSGTexture::Linear : QSGTexture::None);
        }
        return _Texture.get();
    }

    void Invalidate() {
        _Texture.reset();
        Q_EMIT textureChanged();
    }

private:
    const ImageElement& _Element;
    mutable std::unique_ptr<QSGTexture> _Texture;
};

ImageElement::ImageElement() = default;
ImageElement::~ImageElement() = default;

void ImageElement::SetPicture(const QImage& aPicture) {
    if (_Picture.cacheKey() == aPicture.cacheKey())
        return;
    _Picture = aPicture;
    if (_Provider)
        _Provider->Invalidate();
    Q_EMIT pictureChanged();
}

void ImageElement::SetSource(const QUrl& aSource) {
    _Source = aSource;
    SetPicture(aSource.isEmpty() ? QImage() : ReadPacked(aSource));
}

void ImageElement::SetFillAmount(float aAmount) {
    if (std::exchange(_FillAmount, Clamp01(aAmount)) != Clamp01(aAmount))
        Q_EMIT fillAmountChanged();
}

QSGTextureProvider* ImageElement::textureProvider() const {
    if (!_Provider)
        _Provider = std::make_unique<Provider>(*this);
    return _Provider.get();
}

} // namespace Orvex
