/*
 * Owns an OpenGL texture. Creating, resizing and uploading all go through Store, which ends in
 * MarkDrawn, so mipmaps, revision and the Changed event follow each new content. Pictures are
 * flipped on the way in and out, because OpenGL's rows start at the bottom and QImage's at the
 * top.
 */
#include "platform/render/RenderTexture.h"

#include "platform/render/stage/GraphicsScope.h"

namespace Orvex {

namespace {

constexpr QImage::Format PIXEL_FORMAT = QImage::Format_RGBA8888_Premultiplied;

// Revisions and storage ids of all textures share this counter, so a stamp is not given out twice.
std::uint64_t NextStamp() {
    static std::uint64_t stamp = 0;
    return ++stamp;
}

void CheckSize(const GraphicsScope& aGl, QSize aSize) {
    GLint limit = 0;
    aGl->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (aSize.isEmpty() || std::max(aSize.width(), aSize.height()) > limit)
        throw std::runtime_error(
            QString("No texture can be %1 x %2").arg(aSize.width()).arg(aSize.height()).toStdString());
}

} // namespace

RenderTexture::RenderTexture(QSize aSize, Options aOptions) : _Options(std::move(aOptions)) {
    const GraphicsScope gl;
    // Must precede glGenTextures: if the constructor throws, the destructor does not run and the
    // id would leak.
    CheckSize(gl, aSize);
    gl->glGenTextures(1, &_NativeId);
    Store(aSize, nullptr);
}

RenderTexture::~RenderTexture() {
    if (GraphicsScope::HasContext())
        GraphicsScope()->glDeleteTextures(1, &_NativeId);
}

void RenderTexture::Resize(QSize aSize) {
    if (aSize != _Size)
        Store(aSize, nullptr);
}

void RenderTexture::Upload(const QImage& aPicture) {
    // The converted temporary lives until Store returns, so the pointer stays valid for the
    // upload.
    Store(aPicture.size(), aPicture.convertToFormat(PIXEL_FORMAT).mirrored().constBits());
}

QImage RenderTexture::ReadPixels() const {
    const GraphicsScope gl;
    QImage picture(_Size, PIXEL_FORMAT);
    gl.BindTarget(_NativeId, _Size);
    gl->glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.bits());
    return std::move(picture).mirrored();
}

void RenderTexture::MarkDrawn() {
    // The smaller levels do not follow the full-size one by themselves.
    if (_Options.HasMipMaps) {
        const GraphicsScope gl;
        gl->glBindTexture(GL_TEXTURE_2D, _NativeId);
        gl->glGenerateMipmap(GL_TEXTURE_2D);
    }
    _Revision = NextStamp();
    Changed();
}

void RenderTexture::Store(QSize aSize, const void* aPixels) {
    const GraphicsScope gl;
    // Throws before anything is changed, so a refused size leaves the old content in place.
    CheckSize(gl, aSize);
    // New content of the same size keeps the storage id and only gets a new revision.
    if (std::exchange(_Size, aSize) != aSize)
        _StorageId = NextStamp();
    gl->glBindTexture(GL_TEXTURE_2D, _NativeId);
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, aPixels);
    // Without pixels, glTexImage2D leaves the content undefined, so it is cleared to transparent.
    if (!aPixels) {
        gl.BindTarget(_NativeId, _Size);
        gl->glClearColor(0, 0, 0, 0);
        gl->glClear(GL_COLOR_BUFFER_BIT);
    }
    MarkDrawn();
}

} // namespace Orvex
