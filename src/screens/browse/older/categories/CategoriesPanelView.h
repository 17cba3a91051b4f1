#pragma once

#include "baselib/input/UsableEventArgs.h"
#include "baselib/ui/BaseView.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextElement.h"
#include "screens/browse/older/categories/CategoryItem.h"
#include "screens/browse/older/common/CategoryModels.h"

#include <QQmlComponent>

namespace Orvex::Bikes::View::Components {

/// A ring of category panels, three of them on view, each with its first models, and an overlay that lists them all.
///
/// A panel's template has a CategoryItem, "Image", "Bikes", optionally "MoreButton", and as its first text the name,
/// with a button in it. A thumbnail's is a button with "Image" and "Label", and in that "Text" and "New". The overlay
/// has "Text", "Container" and "CloseButton". The view's child "Overlay" covers the panels until they are placed.
class CategoriesPanelView : public Vosk::StageLib::UI::BaseView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Element* carousel MEMBER Carousel)
    Q_PROPERTY(QQmlComponent* panelTemplate MEMBER PanelTemplate)
    Q_PROPERTY(QQmlComponent* bikeTemplate MEMBER BikeTemplate)
    Q_PROPERTY(Orvex::SceneObject* morePanel MEMBER MorePanel)
    Q_PROPERTY(Orvex::Button* nextButton MEMBER NextButton)
    Q_PROPERTY(Orvex::Button* previousButton MEMBER PreviousButton)
    Q_PROPERTY(Orvex::TextElement* title MEMBER Title)
    Q_PROPERTY(float overhang READ Overhang NOTIFY overhangChanged)

public:
    /// A thumbnail was pressed: its category, and its place among that category's models.
    Event<Enums::BikeCategory, int> OnSelectModel;

    Element* Carousel = nullptr;
    QQmlComponent* PanelTemplate = nullptr;
    QQmlComponent* BikeTemplate = nullptr;
    SceneObject* MorePanel = nullptr;
    Button* NextButton = nullptr;
    Button* PreviousButton = nullptr;
    TextElement* Title = nullptr;

    bool HasCategories() const { return !_Categories.empty(); }
    void RemoveAllCategories();
    void AddCategory(Enums::BikeCategory aCategory, const ModelList& aModels, const QImage& aPicture);

    /// Switches the view on at its first category, without input yet.
    void ShowView();

    /// Between Show and Hide.
    bool IsShown() const { return _IsShown; }

    /// The delay is that of the thumbnails.
    void Show(float aDelay) override;
    void Hide(float aDelay) override;

    /// How far a panel begins left of its third of the screen.
    static float Overhang();

Q_SIGNALS:
    void overhangChanged();

private:
    static constexpr int SLOTS = 3;

    void AddThumbnail(Enums::BikeCategory aCategory, const ModelList& aModels, int aIndex, SceneObject& aParent,
                      Vector2 aPosition);
    void OnMoreClick(Enums::BikeCategory aCategory, const ModelList& aModels);
    void CloseMorePanel();

    void AddListeners();
    void HandleSwipe(const Vosk::StageLib::Input::MonoTouchEventArgs& aSwipe);
    void UpdateCategoryOrder(int aDirection);

    /// The panels on view from left to right: fewer than three when there are no more.
    std::vector<ModelsPanel::CategoryItem*> CurrentCategories() const;
    void PlacePanels();
    Task DoShow(float aDelay);

    std::vector<ModelsPanel::CategoryItem*> _Categories;

    /// The leftmost category on view.
    int _CategoryOffset = 0;
    double _TouchStart = 0;
    bool _IsShown = false;
    Lifetime _Listeners;
};

} // namespace Orvex::Bikes::View::Components
