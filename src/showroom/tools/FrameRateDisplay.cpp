/*
 * Blends a tenth of each new frame time into a running average and shows it on a label that is
 * loaded when first needed and destroyed on disabling.
 */
#include "showroom/tools/FrameRateDisplay.h"

#include "platform/scene/Scene.h"

namespace Orvex::DeveloperTools {

void FrameRateDisplay::Update() {
    _DeltaTime = Lerp(_DeltaTime, Time::Delta(), 0.1f);
    if (!_Label)
        _Label = Scene::Load(QUrl("qrc:/qt/qml/Orvex/Showroom/tools/FrameRateLabel.qml"))->GetComponent<TextElement>();
    _Label->SetText(QString::asprintf("%.1f ms (%.0f fps)", _DeltaTime * 1000, _DeltaTime > 0 ? 1 / _DeltaTime : 0));
}

void FrameRateDisplay::OnDisable() {
    if (_Label)
        std::exchange(_Label, nullptr)->Destroy();
}

} // namespace Orvex::DeveloperTools
