#pragma once

#include "screens/configure/list/ConfigureListViewItem.h"
#include "screens/configure/panel/ConfigureSceneView.h"

#include <QQmlComponent>

namespace Orvex::Bikes::View::Components {

/// The accessories of one category, as an accordion.
class ConfigureListView : public Orvex::Bikes::View::Components::ConfigureSceneView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER _Template)
    Q_PROPERTY(Orvex::ScrollView* scroll MEMBER _Scroll)
    /// The ground of the rows, which fades ahead of them.
    Q_PROPERTY(Orvex::Element* card MEMBER _Card)

public:
    Event<const QString&> CollapseItem;
    Event<const QString&> ExpandItem;
    Event<> OnDisclaimerClick;

    ScrollView* GetContent() const override { return _Scroll; }
    void DestroyRows() override;

    /// Makes all rows anew, unseen until the next show.
    void UpdateData(const std::vector<ConfigureItem>& aItems);

    /// Changes only which rows look fitted.
    void UpdateOptions(const std::vector<ConfigureItem>& aItems);

private:
    void CreateItem(const ConfigureItem& aItem, bool aIsLastItem);
    void HandleExpandState(bool aExpanded, const QString& aID);
    Task ScrollToItem(QPointer<Element> aRow);

    QQmlComponent* _Template = nullptr;
    ScrollView* _Scroll = nullptr;
    Element* _Card = nullptr;
    std::vector<ConfigureListViewItem*> _Items;
};

} // namespace Orvex::Bikes::View::Components
