#pragma once

#include <map>
#include <memory>
#include <variant>

#include "platform/math/Math.h"
#include "platform/render/RenderTexture.h"

class QOpenGLShaderProgram;

namespace Orvex {

/// How a blit meets what its target already holds. Colours are premultiplied.
enum class BlitBlend { Replace, Over, Under };

/// A fragment shader with the values of its uniforms, drawn as one quad into a render texture.
///
/// The shader is GLSL 3.30 with the input `vec2 uv`; a source is bound to `sampler2D _MainTex`.
class BlitMaterial {
public:
    using Value = std::variant<float, Vector2, Vector4, std::shared_ptr<RenderTexture>>;

    /// Null when the file is missing or the device cannot run it.
    static std::shared_ptr<BlitMaterial> Load(const QString& aShaderPath);

    explicit BlitMaterial(QOpenGLShaderProgram& aProgram) : _Program(aProgram) {}

    void Set(const QByteArray& aUniform, Value aValue) { _Uniforms[aUniform] = std::move(aValue); }

    /// The quad spans -1 to 1, which is the whole target, until aPlacement moves it.
    void Draw(const RenderTexture* aSource, RenderTexture& aTarget, BlitBlend aBlend = BlitBlend::Replace,
              const Matrix4& aPlacement = Matrix4(1)) const;

private:
    QOpenGLShaderProgram& _Program;
    std::map<QByteArray, Value> _Uniforms;
};

/// Copies aSource into aTarget, scaled to its size.
void Blit(const RenderTexture& aSource, RenderTexture& aTarget, BlitBlend aBlend = BlitBlend::Replace);

} // namespace Orvex
