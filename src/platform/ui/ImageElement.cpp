#include "platform/ui/ImageElement.h"

#include <QImageReader>
#include <QQuickWindow>
#include <QSGTextureProvider>

namespace Orvex {

namespace {

constexpr int DRAWING_HEIGHT = 128;

/// A drawing is drawn at least DRAWING_HEIGHT pixels tall, so that it stays sharp where it is shown larger.
QImageReader& OpenPacked(QImageReader& aReader, const QUrl& aSource) {
    aReader.setFileName(':' + aSource.path());
    if (aReader.format() == "svg" && aReader.size().height() < DRAWING_HEIGHT)
        aReader.setScaledSize(aReader.size() * (qreal(DRAWING_HEIGHT) / aReader.size().height()));
    return aReader;
}

QHash<QUrl, QImage>& PackedPictures() {
    static QHash<QUrl, QImage> cache;
    return cache;
}

QImage ReadPacked(const QUrl& aSource) {
    QHash<QUrl, QImage>& cache = PackedPictures();
    if (!cache.contains(aSource)) {
        QImageReader reader;
        if (cache.insert(aSource, OpenPacked(reader, aSource).read())->isNull())
            qWarning().noquote() << aSource.toString() + ": " + reader.errorString();
    }
    return cache.value(aSource);
}

/// The size that ReadPacked will answer, which costs a reading of the file's header and not a drawing of it. A drawing
/// shown in many places is read once.
QSize PackedSize(const QUrl& aSource) {
    if (const auto cached = PackedPictures().constFind(aSource); cached != PackedPictures().cend())
        return cached->size();
    static QHash<QUrl, QSize> sizes;
    if (const auto known = sizes.constFind(aSource); known != sizes.cend())
        return *known;
    QImageReader reader;
    OpenPacked(reader, aSource);
    return sizes[aSource] = reader.scaledSize().isValid() ? reader.scaledSize() : reader.size();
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

const QImage& ImageElement::Picture() const {
    if (_IsPacked && _Picture.isNull() && !_PackedSize.isEmpty()) {
        _Picture = ReadPacked(_Source);
        // A file whose header reads but whose drawing does not has no picture after all.
        _PackedSize = _Picture.size();
    }
    return _Picture;
}

QSizeF ImageElement::PictureSize() const {
    return _IsPacked && _Picture.isNull() ? _PackedSize : _Picture.size();
}

void ImageElement::SetPicture(const QImage& aPicture) {
    if (!_IsPacked && _Picture.cacheKey() == aPicture.cacheKey())
        return;
    _IsPacked = false;
    ShowPicture(aPicture);
}

void ImageElement::SetSource(const QUrl& aSource) {
    if (_IsPacked && aSource == _Source)
        return;
    _Source = aSource;
    if (aSource.isEmpty())
        return SetPicture(QImage());
    _IsPacked = true;
    _PackedSize = PackedSize(aSource);
    if (_PackedSize.isEmpty())
        ReadPacked(aSource);
    ShowPicture(QImage());
}

void ImageElement::ShowPicture(const QImage& aPicture) {
    _Picture = aPicture;
    if (_Provider)
        _Provider->Invalidate();
    Q_EMIT pictureChanged();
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
