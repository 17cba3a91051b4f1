/*
 * Renders the camera's view twice, over white and over black, and has a shader merge the two into
 * one picture, which is encoded as PNG and written. LateUpdate starts this through Shoot, which a
 * subclass may replace, and Capture does the work for one name. Render signals trouble by
 * throwing, and Capture turns that into a log line.
 */
#include "showroom/tools/ScreenShotScript.h"

#include <QDateTime>
#include <QFile>
#include <QScopeGuard>

#include "platform/media/Pictures.h"
#include "platform/storage/Files.h"
#include "showroom/rendering/Shaders.h"

namespace Orvex::DeveloperTools {

namespace {

QString PathOf(const QString& aName) {
    return "../" + aName + ".png";
}

} // namespace

void ScreenShotScript::LateUpdate() {
    if (std::exchange(TakeScreenShot, false))
        Shoot();
}

void ScreenShotScript::Shoot() {
    const QString dated = "Screen Shot " + QDateTime::currentDateTime().toString("yyyy-MM-dd 'at' HH.mm.ss");
    QString name = dated;
    // A second shot within the same second gets the suffix 2, a third gets 3.
    for (int number = 2; QFile::exists(PathOf(name)); ++number)
        name = dated + " " + QString::number(number);
    Capture(name);
}

void ScreenShotScript::Capture(const QString& aName) const {
    qInfo("Capturing image...");
    // Failures end here, so a caller that takes a series goes on with its next picture.
    try {
        if (!IsPlainFileName(aName))
            throw std::runtime_error("That is no name for a file");
        if (QString error; !WriteFile(PathOf(aName), EncodePng(Render()), &error))
            throw std::runtime_error(error.toStdString());
        qInfo("Image written to %s", qUtf8Printable(PathOf(aName)));
    } catch (const std::exception& failure) {
        qCritical("Image %s cannot be captured: %s", qUtf8Printable(aName), failure.what());
    }
}

QImage ScreenShotScript::Render() const {
    auto* camera = GetComponent<Camera>();
    const auto material = Bikes::View::Components::MakeMaterial("ProductImageBlit");
    if (!camera || !material)
        throw std::runtime_error(camera ? "The shader is not supported" : "There is no camera");
    // Holds the camera's settings from before the change and puts them back on return and on a
    // throw alike.
    const auto restore = qScopeGuard([camera, flags = camera->ClearFlags(), color = camera->BackgroundColor()] {
        camera->SetClearFlags(flags);
        camera->SetBackgroundColor(color);
    });

    const QSize size = QSize(Width, Height) * Upscale;
    const auto renderOver = [&](const QColor& aBackground) {
        auto target = std::make_shared<RenderTexture>(size, RenderTexture::Options{.AntiAliasing = AntiAliasing});
        camera->SetClearFlags(Camera::Clear::Color);
        camera->SetBackgroundColor(aBackground);
        camera->Render(*target);
        return target;
    };
    // What is opaque looks alike in both pictures, while the empty background is white in one and
    // black in the other.
    material->Set("_WhiteTex", renderOver(Qt::white));
    const auto overBlack = renderOver(Qt::black);
    RenderTexture product(size);
    material->Draw(overBlack.get(), product);
    return product.ReadPixels();
}

} // namespace Orvex::DeveloperTools
