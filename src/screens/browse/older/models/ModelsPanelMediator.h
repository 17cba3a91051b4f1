#pragma once

#include "model/base/BaseMediator.h"
#include "screens/browse/bikes/ModelDownloader.h"
#include "screens/browse/older/models/ModelsPanelView.h"

namespace Orvex::Bikes::View::Mediators {

/// The screen of the state Models: it builds the carousel when the categories lead there, shows it again on the way
/// back from the showroom, and downloads, opens and removes the models.
class ModelsPanelMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "ModelsPanelMediator";

    explicit ModelsPanelMediator(Components::ModelsPanel::ModelsPanelView* aPanel)
        : BaseMediator(NAME), _View(aPanel) {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;
    void OnRegister() override;

private:
    Components::ModelList CurrentModels() const;
    void SeeApplicationState();
    void HandleBikeModelChanged();
    void OnDataLoaded();
    void HandleImagesLoaded();

    void HandleButtons(const QString& aId, const QString& aName);
    void HandleModelSelection(const QString& aId);
    void LoadModel(const QString& aId);
    void AskToRemove(const QString& aId, const QString& aSize);

    QPointer<Components::ModelsPanel::ModelsPanelView> _View;
    ModelDownloader _Downloader{*this};

    /// Renewed to drop the pictures that an earlier visit is waiting for.
    Lifetime _Loading;
};

} // namespace Orvex::Bikes::View::Mediators
