#pragma once

#include "screens/browse/bikes/BikeSelectDownloadIndicator.h"
#include "screens/browse/bikes/BikeSelectPopupView.h"
#include "screens/browse/grid/GridView.h"

namespace Orvex::Bikes::View::Components {

/// The bikes of one category as cards, sliding in over the range screen.
///
/// A card's template has the buttons "MainButton", "DownloadButton", "DeleteButton" and "MoreButton", which are renamed
/// to carry the bike's id, and the children "Bike", "Title", "SubTitle" and "New".
class BikeSelectView : public Vosk::StageLib::UI::BaseButtonBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Bikes::View::Components::GridView* gridView MEMBER _Grid)
    Q_PROPERTY(QQmlComponent* singleBikeItem MEMBER _SingleBikeItem)
    Q_PROPERTY(QQmlComponent* multiBikeItem MEMBER _MultiBikeItem)
    Q_PROPERTY(Orvex::TextElement* headerText MEMBER _HeaderText)
    Q_PROPERTY(Orvex::TextElement* categoryText MEMBER _CategoryText)
    Q_PROPERTY(Orvex::Button* multiGridButton MEMBER _MultiGridButton)
    Q_PROPERTY(Orvex::Button* singleGridButton MEMBER _SingleGridButton)
    Q_PROPERTY(Orvex::Bikes::View::Components::BikeSelectPopupView* popup MEMBER Popup)
    Q_PROPERTY(QQmlComponent* downloadIndicatorTemplate MEMBER _DownloadIndicatorTemplate)

public:
    enum class BikeOption { SELECT, VIDEO, REMOVE };

    BikeSelectView() { _FadeEnabled = false; }

    std::vector<BikeSelectItem> MenuItems;
    BikeSelectPopupView* Popup = nullptr;

    /// A slide has started (true) or ended (false).
    Event<bool> OnBusy;
    Event<const QString&, BikeOption> OnBikeSelect;

    void Populate();
    void Dispose();
    void SetTitles(const QString& aHeader, const QString& aCategory);
    void SetBikeDownloaded(const QString& aBikeId, bool aIsDownloaded);

    /// The card last acted on, or null.
    const BikeSelectItem* GetSelectedItem() const;

    /// Slides when there is a duration, whatever its length.
    void Show(float aDuration, float aStartDelay) override;
    void Hide(float aDuration, float aEndDelay) override;
    void StartSlide(bool aSlideIn, bool aAnimate);

    void HandleButtonClick(const QString& aName) override;
    void OnBikeClicked(const QString& aBikeId);
    void HidePopup();

    /// Chooses the layout of several columns, or that of one.
    void SetGridState(bool aMultiGrid);
    void UpdateSize();

    /// There is one indicator, which moves to that card.
    void ShowDownloadIndicator(const QString& aBikeId);
    void HideDownloadIndicator();
    bool HasDownloadIndicator(const QString& aBikeId) const;

    /// Concerns only the bike that has the indicator. Once loaded it is selected again, unless the user has chosen
    /// another one meanwhile.
    void UpdateDownloadState(const QString& aBikeId, float aPercentage, Model::Enums::ModelState aState);
    /// The download under way goes on, but no longer opens its bike when it ends.
    void CancelOpening() { _ChosenBikeId.clear(); }

private:
    GridViewItem* CreateCard(const BikeSelectItem& aItem) const;
    void RaiseOption(const QString& aBikeId, BikeOption aOption);
    void OnBikeMoreClicked(const QString& aBikeId);
    void HandlePopupClick(const QString& aName);
    Task SlideView(bool aSlideIn, bool aAnimate);

    GridView* _Grid = nullptr;
    QQmlComponent* _SingleBikeItem = nullptr;
    QQmlComponent* _MultiBikeItem = nullptr;
    TextElement* _HeaderText = nullptr;
    TextElement* _CategoryText = nullptr;
    Button* _MultiGridButton = nullptr;
    Button* _SingleGridButton = nullptr;
    QQmlComponent* _DownloadIndicatorTemplate = nullptr;

    bool _IsMultiGrid = false;

    /// The bike last acted on in any way, and the one last chosen to be opened.
    QString _SelectedBikeId;
    QString _ChosenBikeId;

    BikeSelectDownloadIndicator* _DownloadIndicator = nullptr;
    QString _IndicatedBikeId;
};

} // namespace Orvex::Bikes::View::Components
