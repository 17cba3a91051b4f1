/*
 * Drives the share dialog's picture, colour wipe and buttons. Showing and hiding pair the base
 * class's transition with a wipe task that animates one value, which SetSwipe stores and passes to
 * the material. A click goes to the base class and then, through a table of names, to the matching
 * event; the close button too only raises its event and leaves the hiding to whoever listens.
 */
#include "screens/configure/share/ShareDialog.h"

#include "baselib/animation/Easing.h"
#include "baselib/logging/DebugLogger.h"

namespace Orvex::Bikes::View::Components {

namespace Easing = Vosk::StageLib::Animation::Easing;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

constexpr char WIPE_TASK[] = "Wipe";
constexpr float WIPE_IN_DELAY = 0.3f;
constexpr float WIPE_IN_DURATION = 0.6f;
constexpr float WIPE_OUT_DURATION = 0.2f;
constexpr float HIDE_DURATION = 0.3f;
constexpr float HIDE_DELAY = 0.15f;

// The close button is left out, so a change of the visible buttons does not hide it.
const QStringList SHARE_BUTTONS{ShareDialog::BUTTON_EMAIL,    ShareDialog::BUTTON_DEFAULT,
                                ShareDialog::BUTTON_TWITTER,  ShareDialog::BUTTON_FACEBOOK,
                                ShareDialog::BUTTON_WHATSAPP, ShareDialog::BUTTON_PHOTOLIBRARY};

} // namespace

const QImage& ShareDialog::Texture() const {
    // Static, because the returned reference must outlive the call.
    static const QImage none;
    return _ShareImage ? _ShareImage->Picture() : none;
}

void ShareDialog::SetTexture(const QImage& aPicture) {
    if (_ShareImage)
        _ShareImage->SetPicture(aPicture);
}

void ShareDialog::SetSwipe(float aValue) {
    _Swipe = aValue;
    // The QML item has to declare a property of this name; otherwise QObject just stores a dynamic
    // one that the item does not use.
    if (_SwipeMaterial)
        _SwipeMaterial->setProperty("_Value", aValue);
}

void ShareDialog::SetVisibleButtons(QStringList aButtonList) {
    _VisibleButtons = std::move(aButtonList);
    ApplyVisibleButtons();
}

// Leaves _VisibleButtons as it is, so the next ApplyVisibleButtons overrides this for a share
// button.
void ShareDialog::SetButtonVisible(const QString& aButton, bool aActive) {
    if (auto* button = Object()->Find(aButton))
        button->SetActive(aActive);
}

void ShareDialog::ApplyVisibleButtons() {
    for (const QString& name : SHARE_BUTTONS)
        SetButtonVisible(name, false);
    for (const QString& name : _VisibleButtons)
        SetButtonVisible(name, true);
}

void ShareDialog::OnStart() {
    BaseButtonBehavior::OnStart();
    _ShareImage = Object()->Find<ImageElement>("Image");
    if (_SwipeMaterial) {
        _SwipeMaterial->setProperty("_Color", QColor::fromRgbF(0.8f, 0, 0, 1));
        _SwipeMaterial->setProperty("_Angle", 0.3);
    }
    SetSwipe(0);
    ApplyVisibleButtons();
    // Goes to the base class directly, since the dialog's own Hide would ignore the zeros and
    // fade.
    BaseButtonBehavior::Hide(0, 0);
}

void ShareDialog::Show(float aDuration, float aStartDelay) {
    BaseButtonBehavior::Show(aDuration, aStartDelay);
    StartTask(WIPE_TASK, WipeIn());
}

void ShareDialog::Hide(float, float) {
    // The fade ends after 0.15 + 0.3 = 0.45 seconds and the wipe takes 0.2, so the colour is gone
    // before the picture.
    BaseButtonBehavior::Hide(HIDE_DURATION, HIDE_DELAY);
    StartTask(WIPE_TASK, WipeOut());
}

void ShareDialog::HandleButtonClick(const QString& aName) {
    BaseButtonBehavior::HandleButtonClick(aName);
    const std::pair<const char*, Event<>*> events[] = {
        {BUTTON_CLOSE, &Close},
        {BUTTON_EMAIL, &ShareEmail},
        {BUTTON_FACEBOOK, &ShareFacebook},
        {BUTTON_TWITTER, &ShareTwitter},
        {BUTTON_PHOTOLIBRARY, &SaveToLibrary},
        {BUTTON_WHATSAPP, &ShareWhatsapp},
        {BUTTON_DEFAULT, &ShareDefaultapp},
    };
    const auto event = std::ranges::find(events, aName, [](const auto& aEntry) { return QString(aEntry.first); });
    if (event == std::end(events))
        return DebugLogger::LogWarning("Unknown share button: " + aName);
    (*event->second)();
}

Task ShareDialog::WipeIn() {
    SetSwipe(0);
    co_await Seconds(WIPE_IN_DELAY);
    // The eased time is scaled to the wipe's full amount: 0.5 gives 0.5 * 0.6 = 0.3.
    co_await Animate(WIPE_IN_DURATION, [this](float aTime) { SetSwipe(Easing::expoOut(aTime) * SWIPE_AMOUNT); });
}

Task ShareDialog::WipeOut() {
    co_await Animate(WIPE_OUT_DURATION, [this](float aTime) { SetSwipe((1 - Easing::expoOut(aTime)) * SWIPE_AMOUNT); });
}

} // namespace Orvex::Bikes::View::Components
