/*
 * Declares the mediator between the range tiles and the application notes; it builds on
 * TilesMediator and overrides how the view is bound and shown.
 */
#pragma once

#include "screens/browse/range/RangeSelectView.h"
#include "screens/browse/tiles/TilesMediator.h"

namespace Orvex::Bikes::View::Mediators {

/// The range screen: one tile for each category. Choosing one brings the bike grid in over it.
class RangeSelectMediator : public TilesMediator<Components::RangeSelectView> {
public:
    static constexpr char NAME[] = "RangeSelectMediator";
    // Starts the name of a category tile; the click handler recognises tiles by it and cuts it off
    // to get the id.
    static constexpr char CATEGORY_PREFIX[] = "CATEGORY-";

    explicit RangeSelectMediator(Components::RangeSelectView* aMenu)
        : TilesMediator(NAME, aMenu, "No menu assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void BindView() override;
    void HandleStateChanged(ApplicationState aState);
    Tiles ListTiles() const;
    void ShowView() override;
    void HandleButtonClick(const QString& aName);
    void HandleCategoryClick(const QString& aName, bool aAnimate);
    // Called through the view's Hidden event, which BindView hooks up.
    void HandleHidden() { _View->Dispose(); }
};

} // namespace Orvex::Bikes::View::Mediators
