#pragma once

#include <QQuickItem>

#include "platform/async/Lifetime.h"
#include "platform/render/RenderTexture.h"

namespace Orvex {

/// Hands a render texture to a ShaderEffect, which is drawn again whenever the texture is. The item itself shows
/// nothing. The first row is the bottom one, so shaders sample at (x, 1 - y).
class RenderTextureSource : public QQuickItem, public Lifetime {
    Q_OBJECT
    QML_ELEMENT
    /// Follows the global texture of this name.
    Q_PROPERTY(QString globalName READ GlobalName WRITE SetGlobalName)

public:
    explicit RenderTextureSource(QQuickItem* aParent = nullptr);
    ~RenderTextureSource() override;

    const std::shared_ptr<RenderTexture>& Texture() const { return _Texture; }

    /// None is sampled as transparent.
    void SetTexture(std::shared_ptr<RenderTexture> aTexture);

    const QString& GlobalName() const { return _GlobalName; }
    void SetGlobalName(const QString& aName);

    bool isTextureProvider() const override { return true; }
    QSGTextureProvider* textureProvider() const override;

private:
    class Provider;

    void AnnounceChange();

    std::shared_ptr<RenderTexture> _Texture;
    QString _GlobalName;
    std::uint64_t _AnnouncedStorage = 0;
    std::unique_ptr<Provider> _Provider;
};

} // namespace Orvex
