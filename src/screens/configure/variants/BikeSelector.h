#pragma once

#include "baselib/ui/BaseFadeTransitionBehavior.h"
#include "screens/browse/animation/ListTween.h"
#include "screens/configure/variants/BikeSelectionVO.h"
#include "screens/configure/variants/BikeSelectorViewItem.h"

#include <QQmlComponent>

namespace Orvex::Bikes::View::Components {

/// The strip of variants, whose buttons slide through the ListTween on its object. Hidden, it has no buttons.
class BikeSelector : public Vosk::StageLib::UI::BaseFadeTransitionBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER _Template)
    Q_PROPERTY(QQuickItem* strip MEMBER _Strip)

public:
    using Entries = std::vector<BikeSelectionVO>;

    /// Raised with the entry's name.
    std::function<void(const QString&)> OnClick;

    /// The tween's own timing applies, whatever the duration.
    void Show(float aDuration, float aStartDelay) override;
    void Hide(float aDuration, float aEndDelay) override;

    /// Makes the buttons anew only when the entries are not the ones they stand for.
    void UpdateData(const Entries& aEntries);

    const QString& ActiveButton() const { return _ActiveButton; }
    void SetActiveButton(const QString& aName);

protected:
    void OnHideComplete() override;

private:
    Animation::ListTween& Tween() const { return *GetComponent<Animation::ListTween>(); }
    bool IsVariantsChanged(const Entries& aEntries);
    void CreateVariants(const Entries& aEntries);
    void Dispose();
    Task FadeInAfter(float aDelay);
    void HandleButtonClick(const QString& aName);

    QQmlComponent* _Template = nullptr;
    QQuickItem* _Strip = nullptr;
    std::vector<BikeSelectorViewItem*> _Items;
    Entries _CurrentData;
    QString _ActiveButton;
};

} // namespace Orvex::Bikes::View::Components
