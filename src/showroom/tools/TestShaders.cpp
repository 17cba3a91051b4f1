/*
 * Compares two public switches, once a frame, with private copies of what was last applied, and
 * changes the render settings where they differ. Start sets the mobile switch from the operating
 * system. OnDestroy turns both effects off, because the settings are shared with the rest of the
 * application.
 */
#include "showroom/tools/TestShaders.h"

#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace Orvex::DeveloperTools {

namespace {

constexpr int MOBILE_SHADER_LOD = 250;

} // namespace

void TestShaders::Start() {
    MobileShaders = QSysInfo::productType() == "android" || QSysInfo::productType() == "ios";
    SetMobile(MobileShaders);
}

void TestShaders::Update() {
    if (MobileShaders != _MobileShaders)
        SetMobile(MobileShaders);
    if (ARMode != _ARMode)
        SetAR(ARMode);
}

void TestShaders::OnDestroy() {
    SetMobile(false);
    SetAR(false);
}

void TestShaders::SetMobile(bool aIsOn) {
    _MobileShaders = aIsOn;
    qInfo("Set mobile: %s", aIsOn ? "True" : "False");
    RenderSettings::Instance().SetMaximumShaderLod(aIsOn ? MOBILE_SHADER_LOD : std::numeric_limits<int>::max());
}

void TestShaders::SetAR(bool aIsOn) {
    _ARMode = aIsOn;
    qInfo("Set AR: %s", aIsOn ? "True" : "False");
    RenderSettings& settings = RenderSettings::Instance();
    if (!aIsOn)
        return settings.DisableKeyword(RenderSettings::AR_LIGHTING);
    settings.EnableKeyword(RenderSettings::AR_LIGHTING);
    // The textures are read just here, so ones assigned while AR is on take effect when it is next
    // switched on.
    settings.SetGlobalTexture(Material::AR_LIGHTING_TEXTURE, LightingTexture);
    settings.SetGlobalTexture(Material::AR_REFLECTION_TEXTURE, ReflectionTexture);
    settings.SetGlobalTexture(Material::AR_BASE_REFLECTION_TEXTURE, ReflectionTexture);
}

} // namespace Orvex::DeveloperTools
