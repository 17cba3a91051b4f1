/*
 * Builds the row of cards with its carousel and times how they come and go. SetModels has to run
 * first, as Show and Hide merely switch the object on or off without a carousel. Show starts the
 * carousel and lets the cards' texts follow after a delay; Hide sends the texts out first, then
 * the carousel and the ground. Clicks leave through OnButtonClick and OnSelectModel with the
 * model's name, which is also the name of its card.
 */
#include "screens/browse/older/models/ModelsPanelView.h"

#include "platform/scene/Scene.h"

namespace Orvex::Bikes::View::Components::ModelsPanel {

using ModelEntry = Configuration::BikeConfiguration::Model;

namespace {

// Showing and hiding exclude each other, so they share a name: one for the panel, one for its texts.
constexpr char PANEL_TASK[] = "Panel";
constexpr char CARDS_TASK[] = "Cards";

constexpr float SHOW_UI_DELAY = 0.4f;
constexpr float SHOW_STAGGER = 0.05f;
constexpr float HIDE_STAGGER = 0.03f;
constexpr float HIDE_DELAY = 0.2f;
constexpr float GROUND_FADE_DURATION = 0.3f;

// A change to Downloading leaves the button's text as it is; any other state writes the size
// there.
void ShowModelState(ModelsPanelItem* aCard, const ModelEntry& aModel) {
    aCard->SetState(aModel.State());
    if (aModel.State() != Model::Enums::ModelState::Downloading)
        aCard->ConfigureButton->DownloadText()->SetText(aModel.SizeStr);
}

} // namespace

void ModelsPanelView::SetModels(const ModelList& aModels) {
    // ShowCards and HideCards keep an iterator into ModelItems across their waits, so they have to
    // be stopped before the list is cleared.
    StopTask(CARDS_TASK);
    ModelItems.clear();
    // The row stays inactive until the new cards and the carousel are complete.
    _Row->SetActive(false);
    _Row->DestroyChildren();
    if (Carousel)
        Carousel->Destroy();
    Carousel = _Row->AddComponent<CarouselView>();

    // An earlier card is drawn over the next one, so it is added later.
    for (auto model = aModels.rbegin(); model != aModels.rend(); ++model)
        if (!(*model)->Image.isNull())
            AddModel(**model);
    Carousel->Initiate();
    Carousel->OnSelectItem.Add(this, &ModelsPanelView::ModelSelectHandler);
    Carousel->OnItemFocused.Add(this, &ModelsPanelView::ItemFocusHandler);
    _Row->SetActive(true);
}

ModelsPanelItem* ModelsPanelView::GetModelItemByName(const QString& aId) const {
    // Yields null for a model without a card, such as one that had no picture when the row was
    // built.
    const auto found = std::ranges::find(ModelItems, aId, &Behaviour::Name);
    return found == ModelItems.end() ? nullptr : *found;
}

void ModelsPanelView::Show(float) {
    _IsShown = true;
    Object()->SetActive(true);
    if (!Carousel)
        return;
    _Ground->SetAlpha(1);
    Carousel->DestIndex = static_cast<float>(bikeIndex);
    Carousel->Show();
    StartTask(PANEL_TASK, DoShow());
}

void ModelsPanelView::Hide(float) {
    // The object is switched off at once if the panel was not shown, has no carousel or cannot
    // start the task. Otherwise it stays active so that DoHide can run. _IsShown is cleared in
    // each case.
    if (!std::exchange(_IsShown, false) || !Carousel || !StartTask(PANEL_TASK, DoHide()))
        Object()->SetActive(false);
}

void ModelsPanelView::ShowUI() {
    if (ModelItems.empty())
        return;
    Object()->SetActive(true);
    StartTask(CARDS_TASK, ShowCards());
}

void ModelsPanelView::HideUI() {
    StartTask(CARDS_TASK, HideCards());
}

void ModelsPanelView::AddModel(ModelEntry& aModel) {
    auto* card = ModelItems.emplace_back(Scene::Instantiate<ModelsPanelItem>(ItemTemplate, _Row));
    // Searches by name depend on this, as do the ids that the clicks report.
    card->Object()->SetName(aModel.Name);
    card->Setup(aModel.Image);
    for (TextElement* title : card->Titles)
        title->SetText(aModel.NameStr.toUpper());
    card->DescriptionText->SetText(aModel.VariantsStr);

    // The subscription is the card's, and ends with it.
    aModel.OnStateChange.Add(card, std::bind_front(ShowModelState, card));
    ShowModelState(card, aModel);

    // The pointer is cleared as the button goes, so that nobody is left with a dangling one.
    if (aModel.PrefabLoaded)
        std::exchange(card->RemoveButton, nullptr)->Destroy();
    card->VideoButton->SetActive(!aModel.videoUrl.isEmpty());
    for (Button* button : card->Object()->GetComponentsInChildren<Button>())
        button->OnClick.Add(this, [this, id = aModel.Name, name = button->Name()] { OnButtonClick(id, name); });
}

void ModelsPanelView::ModelSelectHandler(const QString& aName) {
    // The position counts in ModelItems, which runs against the order of the models: with A, B and
    // C, the card of A is at 2.
    OnSelectModel(aName, static_cast<int>(std::ranges::find(ModelItems, aName, &Behaviour::Name) - ModelItems.begin()));
}

Task ModelsPanelView::DoShow() {
    // The first card follows 0.05 s after this delay, at 0.45 s, and the third at 0.55 s.
    co_await Seconds(SHOW_UI_DELAY);
    ShowUI();
}

Task ModelsPanelView::DoHide() {
    // The texts leave on their own task while this one waits. At 0.03 s apart, the seventh card
    // starts at 0.18 s, still within the 0.2 s.
    HideUI();
    co_await Seconds(HIDE_DELAY);
    Carousel->Hide();
    co_await Animate(GROUND_FADE_DURATION, [this](float aTime) { _Ground->SetAlpha(1 - aTime); });
}

Task ModelsPanelView::ShowCards() {
    // Goes backwards through the list, and so starts with the first model.
    for (auto card = ModelItems.rbegin(); card != ModelItems.rend(); ++card) {
        co_await Seconds(SHOW_STAGGER);
        (*card)->ShowUI();
    }
    // Sets the target again once the cards are in, in case it moved in the meantime.
    Carousel->DestIndex = static_cast<float>(bikeIndex);
}

Task ModelsPanelView::HideCards() {
    for (auto card = ModelItems.rbegin(); card != ModelItems.rend(); ++card) {
        (*card)->HideUI();
        // Waits after each card and not before it, so the first one leaves at once.
        co_await Seconds(HIDE_STAGGER);
    }
}

} // namespace Orvex::Bikes::View::Components::ModelsPanel
