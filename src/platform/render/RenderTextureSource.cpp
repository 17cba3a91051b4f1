/*
 * Offers a RenderTexture to the scene graph through a texture provider. SetTexture subscribes the
 * item to the texture's Changed event, and AnnounceChange passes a change on: textureChanged goes
 * out if the storage is a different one, and a repaint is requested if the item is visible in
 * Screen's window. texture() wraps the native texture again only when its StorageId differs from
 * the one wrapped last.
 */
#include "platform/render/RenderTextureSource.h"

#include <QQuickWindow>
#include <QSGTextureProvider>

#include "platform/device/Screen.h"
#include "platform/render/DrawSchedule.h"
#include "platform/render/RenderSettings.h"

namespace Orvex {

/// Wraps the native texture for the scene graph, which runs on the main thread.
class RenderTextureSource::Provider : public QSGTextureProvider {
public:
    explicit Provider(const RenderTextureSource& aSource) : _Source(aSource) {}

    QSGTexture* texture() const override {
        const RenderTexture* texture = _Source.Texture().get();
        QQuickWindow* window = _Source.window();
        if (!texture || !window)
            return nullptr;
        if (std::exchange(_WrappedStorage, texture->StorageId()) != texture->StorageId())
            _Wrapper.reset(Wrap(*texture, window));
        return _Wrapper.get();
    }

private:
    static QSGTexture* Wrap(const RenderTexture& aTexture, QQuickWindow* aWindow) {
        // The wrapper does not own the native texture, so deleting it leaves the RenderTexture
        // intact.
        QSGTexture* wrapper = QNativeInterface::QSGOpenGLTexture::fromNative(
            aTexture.NativeId(), aWindow, aTexture.Size(), QQuickWindow::TextureHasAlphaChannel);
        if (wrapper)
            wrapper->setFiltering(QSGTexture::Linear);
        return wrapper;
    }

    const RenderTextureSource& _Source;
    mutable std::unique_ptr<QSGTexture> _Wrapper;
    mutable std::uint64_t _WrappedStorage = 0;
};

RenderTextureSource::RenderTextureSource(QQuickItem* aParent)
    : QQuickItem(aParent), _Provider(std::make_unique<Provider>(*this)) {
    RenderSettings::Instance().GlobalTextureChanged.Add(this, [this](const QString& aName) {
        if (aName == _GlobalName)
            SetGlobalName(aName);
    });
}

// Defaulted here because unique_ptr can delete a Provider only where that class is complete.
RenderTextureSource::~RenderTextureSource() = default;

void RenderTextureSource::SetTexture(std::shared_ptr<RenderTexture> aTexture) {
    if (aTexture == _Texture)
        return;
    // Other owners may keep the old texture alive, so it must stop calling this item before the
    // pointer is replaced.
    if (_Texture)
        _Texture->Changed.Remove(this);
    _Texture = std::move(aTexture);
    if (_Texture)
        _Texture->Changed.Add(this, &RenderTextureSource::AnnounceChange);
    AnnounceChange();
}

void RenderTextureSource::SetGlobalName(const QString& aName) {
    _GlobalName = aName;
    SetTexture(RenderSettings::Instance().GlobalTexture(aName));
}

QSGTextureProvider* RenderTextureSource::textureProvider() const {
    return _Provider.get();
}

void RenderTextureSource::AnnounceChange() {
    const std::uint64_t storage = _Texture ? _Texture->StorageId() : 0;
    // New contents in the same storage need no new wrapper, only the repaint below. Having no
    // texture counts as storage 0.
    if (std::exchange(_AnnouncedStorage, storage) != storage)
        Q_EMIT _Provider->textureChanged();
    if (isVisible() && window() == &Screen::Window())
        DrawSchedule::Instance().RequestRepaint();
}

} // namespace Orvex
