/*
 * Draws a card from its model state and from whether its UI is wanted. A state change only sets a
 * flag, which the next Update turns into colour and buttons. ShowUI and HideUI record the wish in
 * _IsUIShown and start a fade; if the task cannot start, SettleUI jumps to the same end state.
 */
#include "screens/browse/older/card/ModelsPanelItem.h"

#include "baselib/logging/DebugLogger.h"

namespace Orvex::Bikes::View::Components::ModelsPanel {

namespace {

/// Fading in and fading out exclude each other, so they share a name.
constexpr char FADE_TASK[] = "Fade";
constexpr float FADE_IN_DURATION = 0.4f;
constexpr float FADE_OUT_DURATION = 0.2f;
constexpr float READY_DELAY = 1;

constexpr float BUTTONS_DELAY = 0.1f;
constexpr float BUTTONS_STAGGER = 0.05f;

constexpr float DIMMING_PER_PLACE = 0.25f;

} // namespace

void ModelsPanelItem::Setup(const QImage& aPicture) {
    if (!aPicture.isNull())
        BgImage->SetPicture(aPicture);
}

void ModelsPanelItem::SetState(ModelState aState) {
    // Compared before the button is told, because State() reads the button. The |= keeps a change
    // that is still waiting for Update.
    _Invalidated |= State() != aState;
    ConfigureButton->SetState(aState);
}

void ModelsPanelItem::SetDownloadProgress(float aProgress) {
    if (State() != ModelState::Downloading)
        Vosk::StageLib::Utilities::Logging::DebugLogger::LogWarning("Model Item not downloading");
    ConfigureButton->LoadPercentage = aProgress;
}

std::vector<TextElement*> ModelsPanelItem::GetTitles() const {
    std::vector texts{DescriptionText, RemoveButtonText(), WebsiteButtonText(), VideoButtonText(),
                      ConfigureButton->VisibleText()};
    // Absent buttons are dropped so that they leave no gap in the staggered fade.
    std::erase(texts, nullptr);
    return texts;
}

void ModelsPanelItem::ShowButtons() {
    // This fade works on the texts' own colour alpha and the other on the alpha of "UI", so the
    // two can overlap.
    StartTask("ShowButtons", FadeInButtons());
}

void ModelsPanelItem::ShowUI() {
    _IsUIShown = true;
    BgImage->GreyScale = State() == ModelState::NotLoaded ? 1 : 0;
    if (!StartTask(FADE_TASK, FadeIn()))
        SettleUI();
}

void ModelsPanelItem::HideUI() {
    _IsUIShown = false;
    BgImage->GreyScale = 1;
    if (!StartTask(FADE_TASK, FadeOut()))
        SettleUI();
}

void ModelsPanelItem::Awake() {
    SettleUI();
    Card().OnDirectionUpdate.Add(this, &ModelsPanelItem::FollowDirection);
    // The direction may have been set before the handler was added.
    FollowDirection();
    BgImage->SetName(Name() + "_image");
    if (RemoveButton)
        RemoveButton->SetActive(false);
}

void ModelsPanelItem::OnDisable() {
    if (!Object()->IsDestroyed())
        SettleUI();
}

void ModelsPanelItem::Update() {
    if (std::exchange(_Invalidated, false))
        ShowState();
    // The value is 1 at the focus and 0.5 two places away. It stands still during a fade.
    if (!_IsAnimating)
        BgImage->Darkness = 1 - DIMMING_PER_PLACE * Card().FocusOffset;
}

TextElement* ModelsPanelItem::TextOf(const Button* aButton) {
    return aButton ? aButton->GetComponentInChildren<TextElement>() : nullptr;
}

void ModelsPanelItem::ShowState() {
    // A download keeps the look the card had before, until its outcome is known.
    if (State() == ModelState::Downloading)
        return;
    const bool isOnDevice = State() != ModelState::NotLoaded;
    BgImage->GreyScale = isOnDevice ? 0 : 1;
    if (RemoveButton)
        RemoveButton->SetActive(isOnDevice);
}

void ModelsPanelItem::FollowDirection() {
    // At a full -1 or 1 the buttons are off; anywhere between they are on. The direction's huge
    // initial value counts as off.
    UI().Find("Buttons")->SetActive(std::abs(Card().Direction()) < 1);
}

void ModelsPanelItem::SettleUI() {
    _IsAnimating = false;
    IsReadyToPress = _IsUIShown;
    UI().SetAlpha(_IsUIShown ? 1 : 0);
    MakeTextsOpaque();
}

void ModelsPanelItem::MakeTextsOpaque() {
    for (TextElement* text : UI().GetComponentsInChildren<TextElement>())
        text->SetColorAlpha(1);
}

Task ModelsPanelItem::FadeInButtons() {
    const auto showAt = [this](float aElapsed) {
        for (float start = 0; TextElement * text : GetTitles()) {
            // The third text starts at 0.1 s, so at 0.3 s it has an alpha of (0.3 - 0.1) / 0.4 =
            // 0.5. Before its start the clamp keeps it at 0.
            text->SetColorAlpha(Clamp01((aElapsed - start) / FADE_IN_DURATION));
            start += BUTTONS_STAGGER;
        }
    };
    // Hides the texts at once, ahead of the delay.
    showAt(0);
    co_await Seconds(BUTTONS_DELAY);
    // Long enough for the last text to finish: five texts take 0.4 + 4 * 0.05 = 0.6 s.
    const float duration = FADE_IN_DURATION + BUTTONS_STAGGER * static_cast<float>(GetTitles().size() - 1);
    co_await Animate(duration, [=](float aTime) { showAt(aTime * duration); });
    // A download that began or ended meanwhile has changed which texts there are.
    MakeTextsOpaque();
}

Task ModelsPanelItem::FadeIn() {
    _IsAnimating = true;
    co_await Animate(FADE_IN_DURATION, [this](float aTime) { UI().SetAlpha(aTime); });
    _IsAnimating = false;
    co_await Seconds(READY_DELAY);
    IsReadyToPress = true;
}

Task ModelsPanelItem::FadeOut() {
    _IsAnimating = true;
    IsReadyToPress = false;
    // Starts from the present alpha, so a fade-in interrupted at 0.6 goes down from there without
    // a jump.
    co_await Animate(FADE_OUT_DURATION,
                     [this, from = UI().Alpha()](float aTime) { UI().SetAlpha(Lerp(from, 0, aTime)); });
    _IsAnimating = false;
}

} // namespace Orvex::Bikes::View::Components::ModelsPanel
