#pragma once

#include "model/base/BaseMediator.h"
#include "screens/browse/older/categories/CategoriesPanelView.h"

#include <map>

namespace Orvex::Bikes::View::Mediators {

/// The screen of the state Categories. Its panels are built at the first visit and whenever the range has changed; a
/// thumbnail leads to the state Models, with its category and index left in the application proxy.
class CategoriesPanelMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "CategoriesPanelMediator";

    explicit CategoriesPanelMediator(Components::CategoriesPanelView* aPanel) : BaseMediator(NAME), _View(aPanel) {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;
    void OnRegister() override;

private:
    void SeeApplicationState();
    void OnDataLoaded(bool aClearData);
    Promise<> LoadModelImage(const std::shared_ptr<Configuration::BikeConfiguration::Model>& aModel) const;
    Promise<> LoadCategoryImage(Enums::BikeCategory aCategory, const QString& aUrl);
    void HandleImagesLoaded();
    void HandleModelSelection(Enums::BikeCategory aCategory, int aIndex);

    QPointer<Components::CategoriesPanelView> _View;
    std::map<Enums::BikeCategory, QImage> _CategoryImages;

    /// The range has changed since the panels were built.
    bool _IsOutdated = false;

    /// Renewed to drop the wait for pictures that is under way.
    Lifetime _Loading;
};

} // namespace Orvex::Bikes::View::Mediators
