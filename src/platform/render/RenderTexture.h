#pragma once

#include <QImage>

#include "platform/async/Event.h"

namespace Orvex {

/// A picture on the graphics device that cameras and blits draw into: 8 bits a channel, premultiplied, its first row
/// at the bottom. It starts transparent.
class RenderTexture {
public:
    struct Options {
        QString Name;
        /// Above 1, a camera takes four samples for each pixel.
        int AntiAliasing = 1;
        /// Kept up to date, and filtered trilinearly.
        bool HasMipMaps = false;
        bool Repeats = false;
    };

    /// Throws std::runtime_error when the device cannot hold a texture of that size.
    explicit RenderTexture(QSize aSize) : RenderTexture(aSize, {}) {}
    RenderTexture(QSize aSize, Options aOptions);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    const QString& Name() const { return _Options.Name; }
    int AntiAliasing() const { return _Options.AntiAliasing; }
    bool HasMipMaps() const { return _Options.HasMipMaps; }
    bool Repeats() const { return _Options.Repeats; }
    QSize Size() const { return _Size; }
    int Width() const { return _Size.width(); }
    int Height() const { return _Size.height(); }
    unsigned NativeId() const { return _NativeId; }

    /// A new size discards the contents.
    void Resize(QSize aSize);

    /// Takes the picture's size and contents.
    void Upload(const QImage& aPicture);
    QImage ReadPixels() const;

    /// Called by whoever has drawn into it.
    void MarkDrawn();

    /// Changes whenever the contents do, and is never the same for two textures.
    std::uint64_t Revision() const { return _Revision; }

    /// Tells apart every texture and every size it has had, which OpenGL's reused ids do not.
    std::uint64_t StorageId() const { return _StorageId; }

    Event<> Changed;

private:
    void Store(QSize aSize, const void* aPixels);

    Options _Options;
    QSize _Size;
    unsigned _NativeId = 0;
    std::uint64_t _Revision = 0;
    std::uint64_t _StorageId = 0;
};

} // namespace Orvex
