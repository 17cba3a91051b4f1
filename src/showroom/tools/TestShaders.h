#pragma once

#include "platform/render/RenderTexture.h"
#include "platform/scene/Behaviour.h"

namespace Orvex::DeveloperTools {

/// Switches every material to its mobile form, or to AR lighting from two given textures. A change takes effect in the
/// next frame, and both end with the behaviour.
class TestShaders : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool mobileShaders MEMBER MobileShaders)
    Q_PROPERTY(bool arMode MEMBER ARMode)

public:
    /// At the start, whether the device is a mobile one.
    bool MobileShaders = false;
    bool ARMode = false;
    std::shared_ptr<RenderTexture> LightingTexture;
    std::shared_ptr<RenderTexture> ReflectionTexture;

    void ToggleMobile() { MobileShaders = !MobileShaders; }
    void ToggleAR() { ARMode = !ARMode; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetMobile(bool aIsOn);
    void SetAR(bool aIsOn);

    bool _MobileShaders = false;
    bool _ARMode = false;
};

} // namespace Orvex::DeveloperTools
