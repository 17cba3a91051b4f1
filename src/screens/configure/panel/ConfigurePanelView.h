#pragma once

#include "screens/configure/list/ConfigureListView.h"
#include "screens/configure/panel/ConfigureDetailsView.h"
#include "screens/configure/panel/ConfigureMenuView.h"

#include <map>

namespace Orvex::Bikes::View::Components {

/// The side panel of the configure states: the category menu and, beside it, at most one list or the details.
/// Initialize comes before everything else.
class ConfigurePanelView : public Vosk::StageLib::UI::BaseFadeTransitionBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* listViewTemplate MEMBER _ListViewTemplate)
    Q_PROPERTY(Orvex::Element* panelsContainer MEMBER _PanelsContainer)

public:
    /// Each is raised with the id of the accessory or the category.
    Event<const QString&> SelectAccessory;
    Event<const QString&> SelectCategory;
    Event<const QString&> AddAccessory;
    Event<const QString&> RemoveAccessory;
    Event<const QString&> ExpandItem;
    Event<const QString&> CollapseItem;
    Event<> OnDisclaimerClick;

    /// Whether the category menu comes up with the panel.
    bool IsMenuVisible = false;

    void Initialize();
    void Show(float aDuration, float aStartDelay) override;
    void Hide(float aDuration, float aEndDelay) override;

    void PopulateCategories(const std::vector<Model::VO::AccessoryCategoryItemVO>& aCategories) {
        _ConfiguratorMenu->Populate(aCategories);
    }

    /// Highlights the category's button.
    void SetCategory(const QString& aID) { _ConfiguratorMenu->SelectButton(aID); }

    /// Replaces all lists with an empty one for each category.
    void SetAccessoryLists(const QStringList& aIDs);

    /// A list that is on view already keeps its rows.
    void ShowAccessories(const QString& aID, const std::vector<ConfigureItem>& aItems);
    void UpdateOptions(const QString& aID, const std::vector<ConfigureItem>& aItems);
    void ShowAccessoryDetails(const ConfigureItem& aItem);

    /// Leaves the menu on its own.
    void Clear() { SetActiveScene(nullptr); }

protected:
    void OnHideComplete() override;

private:
    ConfigureListView* CloneListView(const QString& aID);
    ConfigureListView* FindList(const QString& aID) const;
    void ListenTo(ConfigureSceneView& aScene);
    void SetActiveScene(ConfigureSceneView* aScene);
    void UpdatePanelWidth();

    QQmlComponent* _ListViewTemplate = nullptr;
    std::map<QString, ConfigureListView*> _AccessoryLists;
    ConfigureDetailsView* _AccessoryDetails = nullptr;
    ConfigureMenuView* _ConfiguratorMenu = nullptr;
    ConfigureSceneView* _ActiveScene = nullptr;
    Element* _PanelsContainer = nullptr;
};

} // namespace Orvex::Bikes::View::Components
