/*
 * Draws a quad with a fragment shader into a render texture. Load finds or links the program for a
 * shader path, Set stores uniform values in the material, and Draw sends them to the program just
 * before drawing. Materials with the same path share one program, which belongs to the OpenGL
 * context, so a material must not be used after that context is gone.
 */
#include "platform/render/blit/BlitMaterial.h"

#include <QFile>
#include <QOpenGLShaderProgram>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/stage/GraphicsScope.h"

namespace Orvex {

namespace {

constexpr char QUAD_SHADER[] = ":/qt/qml/Orvex/Platform/render/blit/Quad.glsl";
constexpr char COPY_SHADER[] = ":/qt/qml/Orvex/Platform/render/blit/Copy.glsl";

/// Each shader is linked once, and kept by the context under its path.
QOpenGLShaderProgram* FindProgram(const QString& aShaderPath) {
    QOpenGLContext& context = GraphicsScope::Context();
    auto* program = context.findChild<QOpenGLShaderProgram*>(aShaderPath, Qt::FindDirectChildrenOnly);
    if (!program) {
        const GraphicsScope gl;
        program = new QOpenGLShaderProgram(&context);
        // The name is what findChild looks for next time. A program that fails to link keeps its
        // name too, so later calls answer null without compiling again.
        program->setObjectName(aShaderPath);
        if (program->addShaderFromSourceFile(QOpenGLShader::Vertex, QUAD_SHADER) &&
            program->addShaderFromSourceFile(QOpenGLShader::Fragment, aShaderPath))
            program->link();
    }
    return program->isLinked() ? program : nullptr;
}

// With premultiplied colours, take a source of red 0.4, alpha 0.5 and a target of red 0.2, alpha
// 1. Over gives red 0.4 + 0.2 * (1 - 0.5) = 0.5; Under gives 0.4 * (1 - 1) + 0.2 = 0.2.
void SetBlend(const GraphicsScope& aGl, BlitBlend aBlend) {
    if (aBlend == BlitBlend::Replace)
        return aGl->glDisable(GL_BLEND);
    aGl->glEnable(GL_BLEND);
    aGl->glBlendEquation(GL_FUNC_ADD);
    if (aBlend == BlitBlend::Over)
        aGl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        aGl->glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
}

/// Gives uniforms their values, and each texture the next free unit.
struct UniformWriter {
    void operator()(float aValue) const { Gl->glUniform1f(Location, aValue); }
    void operator()(const Vector2& aValue) const { Gl->glUniform2fv(Location, 1, glm::value_ptr(aValue)); }
    void operator()(const Vector4& aValue) const { Gl->glUniform4fv(Location, 1, glm::value_ptr(aValue)); }
    void operator()(const std::shared_ptr<RenderTexture>& aTexture) { (*this)(aTexture.get()); }

    void operator()(const RenderTexture* aTexture) {
        // A null texture still takes a unit and binds 0 there, so the sampler does not read what
        // an earlier draw left bound.
        Gl->glUniform1i(Location, NextUnit);
        Gl->glActiveTexture(GL_TEXTURE0 + NextUnit++);
        Gl->glBindTexture(GL_TEXTURE_2D, aTexture ? aTexture->NativeId() : 0);
        if (!aTexture)
            return;
        // The scene graph sets these to its own liking whenever it shows the texture.
        const GLint shrink = aTexture->HasMipMaps() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
        Gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrink);
        Gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            Gl->glTexParameteri(GL_TEXTURE_2D, axis, aTexture->Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }

    const GraphicsScope& Gl;
    GLint Location = -1;
    GLint NextUnit = 0;
};

} // namespace

std::shared_ptr<BlitMaterial> BlitMaterial::Load(const QString& aShaderPath) {
    QOpenGLShaderProgram* program = QFile::exists(aShaderPath) ? FindProgram(aShaderPath) : nullptr;
    return program ? std::make_shared<BlitMaterial>(*program) : nullptr;
}

void BlitMaterial::Draw(const RenderTexture* aSource, RenderTexture& aTarget, BlitBlend aBlend,
                        const Matrix4& aPlacement) const {
    const GraphicsScope gl;
    gl.BindTarget(aTarget.NativeId(), aTarget.Size());
    SetBlend(gl, aBlend);
    _Program.bind();
    gl->glUniformMatrix4fv(_Program.uniformLocation("placement"), 1, GL_FALSE, glm::value_ptr(aPlacement));

    // The source comes first and so gets unit 0; textures among the uniforms follow from unit 1.
    // The same writer must serve the whole loop, since it counts the units. OpenGL ignores a value
    // sent to location -1, so a shader may lack any of these uniforms.
    UniformWriter write{gl, _Program.uniformLocation("_MainTex")};
    write(aSource);
    for (const auto& [name, value] : _Uniforms) {
        write.Location = _Program.uniformLocation(name);
        std::visit(write, value);
    }
    gl.DrawQuad();
    gl->glActiveTexture(GL_TEXTURE0);
    aTarget.MarkDrawn();
}

void Blit(const RenderTexture& aSource, RenderTexture& aTarget, BlitBlend aBlend) {
    if (const auto copy = BlitMaterial::Load(COPY_SHADER))
        copy->Draw(&aSource, aTarget, aBlend);
}

} // namespace Orvex
