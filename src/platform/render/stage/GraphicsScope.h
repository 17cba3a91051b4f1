#pragma once

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QPointer>

namespace Orvex {

/// Makes the stage's OpenGL context current. When the outermost scope ends, what was drawn is finished, so that the
/// interface may show it, and the context that was current before is put back.
class GraphicsScope {
public:
    /// Made on first use, sharing its textures with the interface. Throws when the machine has no OpenGL 3.3.
    static QOpenGLContext& Context();

    /// False before first use, and after the application has ended and taken the context's resources with it.
    static bool HasContext();

    GraphicsScope();
    ~GraphicsScope();
    GraphicsScope(const GraphicsScope&) = delete;
    GraphicsScope& operator=(const GraphicsScope&) = delete;

    QOpenGLExtraFunctions* operator->() const { return Context().extraFunctions(); }

    /// Directs plain OpenGL drawing and reading at a texture.
    void BindTarget(GLuint aTexture, QSize aSize) const;

    /// Draws two triangles without attributes; the vertex shader makes the corners.
    void DrawQuad() const;

private:
    QPointer<QOpenGLContext> _PreviousContext;
    QSurface* _PreviousSurface;
};

} // namespace Orvex
