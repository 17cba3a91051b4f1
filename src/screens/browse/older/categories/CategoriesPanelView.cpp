/*
 * Keeps a ring of category panels and shows up to three neighbours from it, starting at
 * _CategoryOffset. The panels are built by AddCategory and stay hidden below the screen after
 * ShowView; Show adds the input, places them and starts the task that lets their thumbnails rise.
 * Arrows and swipes shift the offset and run Show again, so whatever Show does must bear
 * repetition. The overlay is filled when it opens and emptied when it closes.
 */
#include "screens/browse/older/categories/CategoriesPanelView.h"

#include "baselib/input/InputController.h"
#include "baselib/logging/DebugLogger.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ImageElement.h"
#include "screens/browse/common/ScreenMetrics.h"

namespace Orvex::Bikes::View::Components {

using ModelsPanel::CategoryItem;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

constexpr float SLOT_WIDTH = 0.3333336f;
constexpr float SLOT_STAGGER = 0.1f;
constexpr double SWIPE_TIME = 0.2;

/// On a screen narrower than this the thumbnails are scaled by its aspect.
constexpr float NARROW_ASPECT = 1.4f;
constexpr int MORE_PANEL_ROWS = 3;

// The thumbnails form a staircase, each 30 further right and 140 lower than the one before: index
// 2 stands at (410, -320).
Vector2 PlaceInPanel(int aIndex) {
    return {350 + 30 * aIndex, -40 - 140 * aIndex};
}

// Columns are filled from top to bottom, and each row is shifted by 60. Index 4 is column 1, row
// 1, and so stands at (560, -160).
Vector2 PlaceInMorePanel(int aIndex) {
    const auto [column, row] = std::div(aIndex, MORE_PANEL_ROWS);
    return {200 + 300 * column + 60 * row, -160 * row};
}

// Only the left edge moves; the right one stays, so the width changes as well.
void SetLeftOffset(Element& aElement, float aOffset) {
    aElement.SetOffsets({aOffset, aElement.OffsetMin().y}, aElement.OffsetMax());
}

void FitToScreen(const CategoryItem& aPanel) {
    SetLeftOffset(*aPanel.Object()->GetComponentInChildren<TextElement>(), -CategoriesPanelView::Overhang());
    const float aspect = Screen::Size().x / Screen::Size().y;
    const bool isNarrow = aspect < NARROW_ASPECT;
    // An aspect of 1.25 gives a scale of 1.25 and a left offset of -125; from 1.4 on they are 1
    // and 0.
    aPanel.Bikes().SetLocalScale(Vector2(isNarrow ? aspect : 1));
    SetLeftOffset(aPanel.Bikes(), isNarrow ? aspect * -100 : 0);
}

} // namespace

// A DoShow still waiting has to end before the ring is taken apart. _Categories holds plain
// pointers to the carousel's children, so the two are always emptied together.
void CategoriesPanelView::RemoveAllCategories() {
    StopAllTasks();
    _Categories.clear();
    _CategoryOffset = 0;
    Carousel->DestroyChildren();
}

void CategoriesPanelView::AddCategory(Enums::BikeCategory aCategory, const ModelList& aModels, const QImage& aPicture) {
    auto* item = _Categories.emplace_back(Scene::Instantiate<CategoryItem>(PanelTemplate, Carousel));
    SceneObject& panel = *item->Object();
    panel.SetName(NameOf(aCategory));
    panel.Find<ImageElement>("Image")->SetPicture(aPicture);

    // The list is captured by copy, because the caller's own is gone by the time of a click.
    const auto openMorePanel = [=, this] { OnMoreClick(aCategory, aModels); };
    auto* name = panel.GetComponentInChildren<TextElement>();
    name->SetText(NameOf(aCategory).toUpper());
    name->GetComponentInChildren<Button>()->OnClick.Add(this, openMorePanel);

    // A 1920 by 1080 screen has room for four thumbnails, one of 2400 by 1080 for three.
    const int room = Screen::Width() / Screen::Height() < 2 ? 4 : 3;
    if (auto* more = panel.Find<Button>("MoreButton")) {
        // With exactly as many models as there is room for, nothing is left to list and the button
        // stays off. The name opens the overlay in any case.
        more->SetActive(std::ssize(aModels) > room);
        more->OnClick.Add(this, openMorePanel);
    }
    for (int i = 0; i < room && i < std::ssize(aModels); ++i)
        AddThumbnail(aCategory, aModels, i, item->Bikes(), PlaceInPanel(i));
}

void CategoriesPanelView::ShowView() {
    _CategoryOffset = 0;
    Object()->SetActive(true);
    PlacePanels();
    for (CategoryItem* panel : _Categories)
        panel->HideBikes();
}

void CategoriesPanelView::Show(float aDelay) {
    AddListeners();
    CloseMorePanel();
    Object()->SetActive(true);
    _IsShown = true;
    PlacePanels();
    StartTask("DoShow", DoShow(aDelay));
}

// The delay is ignored, and the view goes at once.
void CategoriesPanelView::Hide(float) {
    Object()->SetActive(false);
    _IsShown = false;
    _Listeners.RenewLifetime();
    CloseMorePanel();
}

// A UI scale of 1 gives 100, 1.5 gives 50, and 2 gives none.
float CategoriesPanelView::Overhang() {
    return (2 - Vosk::StageLib::UI::UICanvasScaler::GetUIScale()) * 100;
}

// aIndex must be valid in aModels, and it is also what OnSelectModel reports. The list therefore
// has to be the category's whole one, even where only the first few are shown.
void CategoriesPanelView::AddThumbnail(Enums::BikeCategory aCategory, const ModelList& aModels, int aIndex,
                                       SceneObject& aParent, Vector2 aPosition) {
    const auto& model = *aModels[aIndex];
    auto* thumbnail = Scene::Instantiate<Button>(BikeTemplate, &aParent);
    thumbnail->SetName(model.Name);
    thumbnail->SetAnchoredPosition(aPosition);
    thumbnail->Find<TextElement>("Text")->SetText(model.NameStr.toUpper());
    thumbnail->Find("New")->SetActive(model.isNew);
    thumbnail->Find<ImageElement>("Image")->SetPicture(model.Thumb);
    // A missing picture is only logged; the button still gets its handler.
    if (model.Thumb.isNull())
        DebugLogger::LogWarning("Could not load thumb for model : " + model.Name);
    thumbnail->OnClick.Add(this, [=, this] { OnSelectModel(aCategory, aIndex); });
}

void CategoriesPanelView::OnMoreClick(Enums::BikeCategory aCategory, const ModelList& aModels) {
    MorePanel->SetActive(true);
    MorePanel->Find<TextElement>("Text")->SetText(NameOf(aCategory));
    for (int i = 0; i < std::ssize(aModels); ++i)
        AddThumbnail(aCategory, aModels, i, *MorePanel->Find("Container"), PlaceInMorePanel(i));
}

// The thumbnails are destroyed and not just hidden, as OnMoreClick adds a full set each time.
void CategoriesPanelView::CloseMorePanel() {
    MorePanel->SetActive(false);
    MorePanel->Find("Container")->DestroyChildren();
}

void CategoriesPanelView::AddListeners() {
    // Show comes here at every turn of the ring; without the renewal one click would then count
    // several times.
    _Listeners.RenewLifetime();
    for (Button* button : {NextButton, PreviousButton}) {
        button->SetActive(std::ssize(_Categories) > SLOTS);
        button->OnClick.Add(&_Listeners, [=, this] { UpdateCategoryOrder(button == NextButton ? 1 : -1); });
    }
    MorePanel->Find<Button>("CloseButton")->OnClick.Add(&_Listeners, [this] { CloseMorePanel(); });

    auto& input = Vosk::StageLib::Input::InputController::Instance();
    input.BeginTouch.Add(&_Listeners, [this](const auto&) { _TouchStart = Time::Now(); });
    input.Swipe.Add(&_Listeners, std::bind_front(&CategoriesPanelView::HandleSwipe, this));
    // Positions depend on the canvas size, the UI scale and the aspect, so a resize calls for a
    // new placement.
    input.Resize.Add(&_Listeners, [this](const auto&) { PlacePanels(); });
}

void CategoriesPanelView::HandleSwipe(const Vosk::StageLib::Input::MonoTouchEventArgs& aSwipe) {
    // Over the open overlay a swipe scrolls its list.
    if (Time::Now() - _TouchStart <= SWIPE_TIME && HasDirection(aSwipe.Direction, SwipeDirection::Horizontal) &&
        !MorePanel->IsActive())
        UpdateCategoryOrder(aSwipe.Direction == SwipeDirection::Left ? 1 : -1);
}

void CategoriesPanelView::UpdateCategoryOrder(int aDirection) {
    if (!HasCategories())
        return;
    const int count = static_cast<int>(_Categories.size());
    // Adding the count keeps the sum from going negative, where % would give a negative result:
    // from 0 one step back among five is (0 - 1 + 5) % 5 = 4. The test above also keeps the
    // divisor from being zero.
    _CategoryOffset = (_CategoryOffset + aDirection + count) % count;
    Show(0);
}

// The ring wraps round: with five categories and an offset of 4 these are 4, 0 and 1. With only
// two the loop ends after two slots, so no panel appears twice.
std::vector<CategoryItem*> CategoriesPanelView::CurrentCategories() const {
    std::vector<CategoryItem*> current;
    for (int slot = 0; slot < SLOTS && slot < std::ssize(_Categories); ++slot)
        current.push_back(_Categories[(_CategoryOffset + slot) % _Categories.size()]);
    return current;
}

void CategoriesPanelView::PlacePanels() {
    const auto current = CurrentCategories();
    for (CategoryItem* panel : _Categories)
        panel->Object()->SetActive(std::ranges::count(current, panel));
    for (int slot = 0; CategoryItem * panel : current) {
        FitToScreen(*panel);
        // The panel in the third slot has no right neighbour to lie over, and so no slanted edge.
        panel->SetMasked(slot < SLOTS - 1);
        // On a canvas 1500 wide with an overhang of 100 the panels begin at about -100, 400 and
        // 900.
        panel->Rect().SetAnchoredX(CanvasSize().x * SLOT_WIDTH * static_cast<float>(slot) - Overhang());
        // Each panel's slanted edge lies over its right neighbour.
        panel->Rect().setZ(SLOTS - slot++);
    }
    // The property follows the UI scale, so its readers are told at each placement.
    Q_EMIT overhangChanged();
}

Task CategoriesPanelView::DoShow(float aDelay) {
    // This also ends a rise still running from the last Show, so that all start again from below.
    for (CategoryItem* panel : _Categories)
        panel->HideBikes();
    co_await Seconds(aDelay);
    Object()->Find("Overlay")->SetActive(false);
    // The panels follow one another from left to right, after a further 0.1, 0.2 and 0.3 seconds.
    for (float delay = 0; CategoryItem * panel : CurrentCategories())
        panel->Show(delay += SLOT_STAGGER);
    if (std::ssize(_Categories) < SLOTS)
        DebugLogger::LogWarning("Could not set sibling index: there are fewer than three categories");
}

} // namespace Orvex::Bikes::View::Components
