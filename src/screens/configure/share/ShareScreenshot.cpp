/*
 * Renders a camera off screen into a picture for sharing. TakeShareScreenshot works out the size,
 * saves the camera's pose and applies the viewpoint if there is one. The scene is then rendered,
 * laid over the backdrop and sent through the optional post effect before the logo is stamped on.
 * A scope guard puts the pose back on success and failure alike, and a runtime error ends in a
 * warning and a null picture.
 */
#include "screens/configure/share/ShareScreenshot.h"

#include <QImageReader>
#include <QPainter>
#include <QScopeGuard>

#include "baselib/logging/DebugLogger.h"
#include "platform/render/blit/BlitMaterial.h"
#include "platform/scene/Scene.h"
#include "showroom/image/SceneImageContainer.h"

namespace Orvex::Bikes::View::Components {

using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

constexpr double MAX_SIDE = 2048;
constexpr QPoint LOGO_CORNER(40, 20);
constexpr double LOGO_HEIGHT = 0.2;
constexpr int ANTI_ALIASING = 2;

/// Puts the camera back exactly where it was, whatever a viewpoint did to it.
auto KeepPose(Camera& aCamera) {
    Node3D& node = aCamera.Node();
    // The caller has to keep the guard in a variable: discarded, it would restore the pose at
    // once. It refers to the camera, which must outlive it.
    return qScopeGuard([&aCamera, &node, position = node.LocalPosition(), rotation = node.LocalRotation(),
                        fieldOfView = aCamera.FieldOfView(), nearPlane = aCamera.NearClipPlane()] {
        node.SetLocalPosition(position);
        node.SetLocalRotation(rotation);
        aCamera.SetFieldOfView(fieldOfView);
        aCamera.SetNearClipPlane(nearPlane);
    });
}

QImage PaintBackdrop(QSize aSize) {
    const auto* container = Scene::FindOfType<ReviewTool::View::Mediators::SceneImageContainer>();
    return container ? container->PaintBackdrop(aSize) : QImage();
}

/// The scene over its backdrop, through the post effect when there is one.
QImage Render(Camera& aCamera, const ShareLook& aLook, QSize aSize) {
    RenderTexture scene(aSize, {.Name = "ShareScene", .AntiAliasing = ANTI_ALIASING});
    aCamera.Render(scene);

    RenderTexture picture(aSize, {.Name = "SharePicture"});
    const QImage backdrop = aLook.IsOverBackdrop ? PaintBackdrop(aSize) : QImage();
    if (!backdrop.isNull())
        picture.Upload(backdrop);
    // Over lets the backdrop show where the scene is transparent; without a backdrop, Replace
    // takes the scene as it is.
    Blit(scene, picture, backdrop.isNull() ? BlitBlend::Replace : BlitBlend::Over);

    const auto effect = aLook.PostEffectShader.isEmpty() ? nullptr : BlitMaterial::Load(aLook.PostEffectShader);
    if (!effect)
        return picture.ReadPixels();
    effect->Set("_SceneTex_TexelSize", Vector4(1.0f / float(aSize.width()), 1.0f / float(aSize.height()), 0, 0));
    RenderTexture finished(aSize, {.Name = "SharePostEffect"});
    effect->Draw(&picture, finished);
    return finished.ReadPixels();
}

void StampLogo(QImage& aPicture, const QString& aLogoPath) {
    QImageReader reader(aLogoPath);
    const QRect place = LogoPlace(aPicture.size(), reader.size());
    // Also empty when the logo cannot be read, as the reader then reports an invalid size.
    if (place.isEmpty())
        return;
    // Scaled while reading, so that an SVG is drawn at its final size and stays sharp.
    reader.setScaledSize(place.size());
    QPainter(&aPicture).drawImage(place.topLeft(), reader.read());
}

} // namespace

// The width is limited first, then the height from the already reduced values: 3000 x 4000 becomes
// 2048 x 2731 and then 1536 x 2048. Rounding up keeps a very thin side at one pixel or more.
QSize ShareImageSize(QSize aScreen) {
    double width = aScreen.width();
    double height = aScreen.height();
    if (width > MAX_SIDE) {
        height = std::ceil(MAX_SIDE / width * height);
        width = MAX_SIDE;
    }
    if (height > MAX_SIDE) {
        width = std::ceil(MAX_SIDE / height * width);
        height = MAX_SIDE;
    }
    return {int(width), int(height)};
}

QRect LogoPlace(QSize aPicture, QSizeF aLogo) {
    if (aLogo.isEmpty())
        return {};
    // An upright picture is too narrow for a logo a fifth of its height: it would be cut off at the right.
    const double widest = aPicture.width() - 2 * LOGO_CORNER.x();
    // For a 400 x 100 logo, a 2048 x 1536 picture gives a height of min(307.2, 492), so 1229 x
    // 307; a 922 x 2048 one gives min(409.6, 210.5), so 842 x 211.
    const double height = std::min(LOGO_HEIGHT * aPicture.height(), widest * aLogo.height() / aLogo.width());
    return {LOGO_CORNER, QSizeF(height * aLogo.width() / aLogo.height(), height).toSize()};
}

QImage TakeShareScreenshot(const Model::VO::ShareImageVO& aRequest, const ShareLook& aLook, QSize aScreen) {
    Camera* camera = aRequest.Camera;
    if (!camera) {
        DebugLogger::LogWarning("No camera provided.");
        return {};
    }
    const QSize size = ShareImageSize(aScreen);
    // Must come before the viewpoint moves the camera.
    const auto restore = KeepPose(*camera);
    if (aRequest.Viewpoint)
        aRequest.Viewpoint->ApplyTo(*camera, true);
    try {
        QImage picture = Render(*camera, aLook, size).convertToFormat(QImage::Format_RGB888);
        if (!aLook.LogoPath.isEmpty())
            StampLogo(picture, aLook.LogoPath);
        return picture;
    } catch (const std::runtime_error& failure) {
        DebugLogger::LogWarning("The share picture cannot be made: " + QString(failure.what()));
        return {};
    }
}

} // namespace Orvex::Bikes::View::Components
