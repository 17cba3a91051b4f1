#pragma once

#include "screens/browse/common/ViewMediator.h"
#include "screens/browse/range/RangeSelectView.h"

namespace Orvex::Bikes::View::Mediators {

/// The range screen: one tile for each category. Choosing one brings the bike grid in over it.
class RangeSelectMediator : public ViewMediator<Components::RangeSelectView> {
public:
    static constexpr char NAME[] = "RangeSelectMediator";
    static constexpr char CATEGORY_PREFIX[] = "CATEGORY-";

    explicit RangeSelectMediator(Components::RangeSelectView* aMenu) : ViewMediator(NAME, aMenu, "No menu assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    using Tiles = std::vector<Components::RangeSelectView::RangeSelectItem>;

    void BindView() override;
    void HandleStateChanged(ApplicationState aState);
    void PopulateView();
    Tiles ListTiles() const;
    void EndLoading();
    void ShowView();
    void HandleButtonClick(const QString& aName);
    void HandleCategoryClick(const QString& aName, bool aAnimate);
    void HandleHidden() { _View->Dispose(); }

    /// There while the tiles' pictures are awaited.
    std::optional<Lifetime> _Loading;
};

} // namespace Orvex::Bikes::View::Mediators
