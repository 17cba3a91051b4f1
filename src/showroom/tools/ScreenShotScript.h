#pragma once

#include "platform/render/Camera.h"

namespace Orvex::DeveloperTools {

/// Takes a large product picture with a transparent background through the camera of its object, and writes it as a
/// PNG file into the folder above the working folder. A picture that cannot be made or written is logged as an error.
class ScreenShotScript : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int width MEMBER Width)
    Q_PROPERTY(int height MEMBER Height)
    Q_PROPERTY(int antiAliasing MEMBER AntiAliasing)
    Q_PROPERTY(int upscale MEMBER Upscale)
    Q_PROPERTY(bool takeScreenShot MEMBER TakeScreenShot)

public:
    int Width = 2731;
    int Height = 1536;
    int AntiAliasing = 1;
    /// A factor on the width and the height.
    int Upscale = 2;
    /// Set it to shoot after this frame's updates; it clears itself.
    bool TakeScreenShot = false;

protected:
    void Awake() override { TakeScreenShot = false; }
    void LateUpdate() override;

    /// What the trigger does: one capture, named after the date and time.
    virtual void Shoot();
    /// aName is the file's, without its extension.
    void Capture(const QString& aName) const;

private:
    QImage Render() const;
};

} // namespace Orvex::DeveloperTools
