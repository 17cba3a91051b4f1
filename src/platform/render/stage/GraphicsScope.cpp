/*
 * Keeps one OpenGL context for drawing off screen and counts the scopes open on it. The first use
 * creates the device and registers its removal for the application's end. Only the scope that
 * brings the count back to zero waits for the drawing and restores the previous context.
 */
#include "platform/render/stage/GraphicsScope.h"

#include <QOffscreenSurface>

namespace Orvex {

namespace {

// Members end in reverse order, so the context goes before the surface it is made current on.
struct Device {
    QOffscreenSurface Surface;
    QOpenGLContext Context;
    GLuint Framebuffer = 0;
    GLuint EmptyVertexArray = 0;
    int OpenScopes = 0;
};

std::unique_ptr<Device> device;

std::unique_ptr<Device> OpenDevice() {
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);

    auto opened = std::make_unique<Device>();
    opened->Context.setFormat(format);
    opened->Context.setShareContext(QOpenGLContext::globalShareContext());
    if (!opened->Context.create())
        throw std::runtime_error("OpenGL 3.3 is not available");
    // The context may have got another format than was asked for, and the surface has to match
    // what it got.
    opened->Surface.setFormat(opened->Context.format());
    opened->Surface.create();
    return opened;
}

} // namespace

QOpenGLContext& GraphicsScope::Context() {
    if (!device) {
        device = OpenDevice();
        qAddPostRoutine([] { device.reset(); });
    }
    return device->Context;
}

bool GraphicsScope::HasContext() {
    return device != nullptr;
}

GraphicsScope::GraphicsScope()
    : _PreviousContext(QOpenGLContext::currentContext()),
      _PreviousSurface(_PreviousContext ? _PreviousContext->surface() : nullptr) {
    if (QOpenGLContext& context = Context(); _PreviousContext != &context)
        context.makeCurrent(&device->Surface);
    ++device->OpenScopes;
}

GraphicsScope::~GraphicsScope() {
    if (--device->OpenScopes > 0)
        return;
    (*this)->glFinish();
    // The QPointer is null if the earlier context has been destroyed in the meantime.
    if (_PreviousContext && _PreviousContext != &device->Context)
        _PreviousContext->makeCurrent(_PreviousSurface);
}

void GraphicsScope::BindTarget(GLuint aTexture, QSize aSize) const {
    const GraphicsScope& gl = *this;
    if (!device->Framebuffer)
        gl->glGenFramebuffers(1, &device->Framebuffer);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, device->Framebuffer);
    gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, aTexture, 0);
    gl->glViewport(0, 0, aSize.width(), aSize.height());
    gl->glColorMask(true, true, true, true);
    for (const GLenum leftByTheStage : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE})
        gl->glDisable(leftByTheStage);
}

void GraphicsScope::DrawQuad() const {
    const GraphicsScope& gl = *this;
    // A core profile does not draw without a vertex array bound, even when no attributes are read.
    if (!device->EmptyVertexArray)
        gl->glGenVertexArrays(1, &device->EmptyVertexArray);
    gl->glBindVertexArray(device->EmptyVertexArray);
    gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    gl->glBindVertexArray(0);
}

} // namespace Orvex
