#pragma once

#include "baselib/ui/BaseButtonBehavior.h"
#include "model/records/bike/AccessoryCategoryItemVO.h"
#include "platform/ui/ScrollView.h"
#include "screens/browse/animation/ListTween.h"
#include "screens/configure/panel/ConfigureMenuViewItem.h"

#include <QQmlComponent>

namespace Orvex::Bikes::View::Components {

/// The column of category buttons, which slide in and out through the ListTween on its object. A click reports the
/// category's id.
class ConfigureMenuView : public Vosk::StageLib::UI::BaseButtonBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::ScrollView* scroll MEMBER _Scroll)
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER _Template)

public:
    /// The tween's own timing applies; a duration of 0 asks for none.
    void Show(float aDuration, float aStartDelay) override;
    void Hide(float aDuration, float aEndDelay) override;

    void Populate(const std::vector<Model::VO::AccessoryCategoryItemVO>& aCategories);
    void ClearItems();

    /// An empty id selects none.
    void SelectButton(const QString& aID);

protected:
    void OnHideComplete() override;

private:
    Animation::ListTween& TheListTween() const { return *GetComponent<Animation::ListTween>(); }

    ScrollView* _Scroll = nullptr;
    QQmlComponent* _Template = nullptr;
    std::vector<ConfigureMenuViewItem*> _Items;
};

} // namespace Orvex::Bikes::View::Components
