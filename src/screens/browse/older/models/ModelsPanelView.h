#pragma once

#include "screens/browse/older/card/ModelsPanelItem.h"
#include "screens/browse/older/carousel/CarouselView.h"
#include "screens/browse/older/common/CategoryModels.h"

#include <QQmlComponent>

namespace Orvex::Bikes::View::Components::ModelsPanel {

/// The models of one category on a carousel. A card is named after its model.
class ModelsPanelView : public Vosk::StageLib::UI::BaseView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Element* row MEMBER _Row)
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER ItemTemplate)
    Q_PROPERTY(Orvex::Element* ground MEMBER _Ground)

public:
    /// The focused card was tapped: the model's name, and the card's place in ModelItems.
    Event<const QString&, int> OnSelectModel;

    /// The model's name, and that of the button.
    Event<const QString&, const QString&> OnButtonClick;

    /// Each SetModels makes a new one; null before the first.
    CarouselView* Carousel = nullptr;
    QQmlComponent* ItemTemplate = nullptr;

    /// The last model first.
    std::vector<ModelsPanelItem*> ModelItems;

    /// Where the carousel is to stand when it is shown.
    int bikeIndex = 0;

    /// A model without a picture gets no card.
    void SetModels(const ModelList& aModels);
    ModelsPanelItem* GetModelItemByName(const QString& aId) const;

    /// Both ignore the delay.
    void Show(float aDelay) override;
    void Hide(float aDelay) override;

    /// Fade the cards' texts in and out, one card after another.
    void ShowUI();
    void HideUI();

private:
    void AddModel(Configuration::BikeConfiguration::Model& aModel);
    void ItemFocusHandler(const QString& aName) { GetModelItemByName(aName)->ShowButtons(); }
    void ModelSelectHandler(const QString& aName);

    Task DoShow();
    Task DoHide();
    Task ShowCards();
    Task HideCards();

    /// Carries the carousel and holds its cards.
    Element* _Row = nullptr;

    /// What lies behind the cards; it fades as they leave.
    Element* _Ground = nullptr;
    bool _IsShown = false;
};

} // namespace Orvex::Bikes::View::Components::ModelsPanel
