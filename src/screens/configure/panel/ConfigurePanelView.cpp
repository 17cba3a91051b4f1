/*
 * Holds the category menu, one list for each category and the details, and keeps at most one list
 * or the details active. SetActiveScene makes every switch between them, and Clear is a switch to
 * none. Events of the scenes and the menu are forwarded to the panel's own events, which carry ids
 * only, so a listener needs to know nothing of the views inside.
 */
#include "screens/configure/panel/ConfigurePanelView.h"

#include "baselib/logging/DebugLogger.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr float SCENE_FADE = 0.3f;

} // namespace

void ConfigurePanelView::Initialize() {
    _ConfiguratorMenu = Object()->GetComponentInChildren<ConfigureMenuView>();
    // Passed by reference, so that a click reaches listeners added to SelectCategory after this
    // point; a copy would hold only those present now.
    _ConfiguratorMenu->OnClick = std::ref(SelectCategory);
    _ConfiguratorMenu->Hide(0, 0);

    _AccessoryDetails = Object()->GetComponentInChildren<ConfigureDetailsView>();
    ListenTo(*_AccessoryDetails);
    _AccessoryDetails->Hide(0, 0);
    Hide(0, 0);
}

void ConfigurePanelView::Show(float aDuration, float aStartDelay) {
    BaseFadeTransitionBehavior::Show(aDuration, aStartDelay);
    UpdatePanelWidth();
    if (IsMenuVisible)
        _ConfiguratorMenu->Show(aDuration, 0);
}

void ConfigurePanelView::Hide(float aDuration, float aEndDelay) {
    _ConfiguratorMenu->Hide(aDuration, 0);
    // Clear fades the scene over SCENE_FADE whatever aDuration is. With a duration of 0 the scene
    // can outlast the panel's own fade, and OnHideComplete then deactivates it.
    Clear();
    BaseFadeTransitionBehavior::Hide(aDuration, aEndDelay);
}

void ConfigurePanelView::OnHideComplete() {
    // Their own fades end with the panel's, and what is left of them must not be there at the next show.
    _ConfiguratorMenu->Hide(0, 0);
    for (auto* scene : Object()->GetComponentsInChildren<ConfigureSceneView>())
        scene->Object()->SetActive(false);
    BaseFadeTransitionBehavior::OnHideComplete();
}

void ConfigurePanelView::SetAccessoryLists(const QStringList& aIDs) {
    for (const auto& [id, list] : std::exchange(_AccessoryLists, {})) {
        // Otherwise the next SetActiveScene would call Hide on a destroyed list.
        if (_ActiveScene == list)
            _ActiveScene = nullptr;
        list->Object()->Destroy();
    }
    for (const QString& id : aIDs)
        if (!_AccessoryLists.contains(id))
            _AccessoryLists[id] = CloneListView(id);
}

void ConfigurePanelView::ShowAccessories(const QString& aID, const std::vector<ConfigureItem>& aItems) {
    ConfigureListView* list = FindList(aID);
    if (!list || list == _ActiveScene)
        return;
    // Filled before it becomes active, so that it fades in with its rows.
    list->UpdateData(aItems);
    SetActiveScene(list);
}

void ConfigurePanelView::UpdateOptions(const QString& aID, const std::vector<ConfigureItem>& aItems) {
    if (ConfigureListView* list = FindList(aID))
        list->UpdateOptions(aItems);
}

void ConfigurePanelView::ShowAccessoryDetails(const ConfigureItem& aItem) {
    _AccessoryDetails->UpdateData(aItem);
    SetActiveScene(_AccessoryDetails);
}

ConfigureListView* ConfigurePanelView::CloneListView(const QString& aID) {
    auto* list = Scene::Instantiate<ConfigureListView>(_ListViewTemplate, _PanelsContainer);
    list->Object()->SetName(aID);
    list->Hide(0, 0);
    ListenTo(*list);
    list->ExpandItem.Add(this, std::ref(ExpandItem));
    list->CollapseItem.Add(this, std::ref(CollapseItem));
    list->OnDisclaimerClick.Add(this, std::ref(OnDisclaimerClick));
    return list;
}

ConfigureListView* ConfigurePanelView::FindList(const QString& aID) const {
    if (const auto found = _AccessoryLists.find(aID); found != _AccessoryLists.end())
        return found->second;
    Vosk::StageLib::Utilities::Logging::DebugLogger::LogWarning("No view available for " + aID);
    return nullptr;
}

void ConfigurePanelView::ListenTo(ConfigureSceneView& aScene) {
    aScene.OnItemClick.Add(this, std::ref(SelectAccessory));
    aScene.AddItem.Add(this, std::ref(AddAccessory));
    aScene.RemoveItem.Add(this, std::ref(RemoveAccessory));
}

void ConfigurePanelView::SetActiveScene(ConfigureSceneView* aScene) {
    if (aScene == _ActiveScene)
        return;
    // The old scene starts to fade out as the new one fades in. With null only the first half
    // happens.
    if (_ActiveScene)
        _ActiveScene->Hide(SCENE_FADE, 0);
    _ActiveScene = aScene;
    if (_ActiveScene)
        _ActiveScene->Show(SCENE_FADE, 0);
}

void ConfigurePanelView::UpdatePanelWidth() {
    // A screen of 2400 by 1080 is at least twice as wide as high and gets 0.5, while 1920 by 1080
    // gets 0.6. A height of 0 skips the division and gets 0.6 too.
    const bool isVeryWide = Screen::Height() > 0 && Screen::Width() / Screen::Height() >= 2;
    _PanelsContainer->SetAnchorMax({isVeryWide ? 0.5f : 0.6f, 1});
}

} // namespace Orvex::Bikes::View::Components
