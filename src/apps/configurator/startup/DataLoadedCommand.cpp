/*
 * Decides when the first menu may open, by asking the proxies rather than counting notifications.
 * Each run reads eight loaded flags. While one of them is false, the run only reports progress;
 * once they are all true, it rebuilds the model list from the product data, the asset mapping and
 * the asset bundles, then announces it. Because the flags are read afresh, the loads may end in
 * any order, and a repeated notification just rebuilds the list.
 */
#include "apps/configurator/startup/DataLoadedCommand.h"

#include "core/loading/AssetBundlesProxy.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/bike/BikeProxy.h"
#include "model/features/USPCameraProxy.h"
#include "model/features/USPFeatureProxy.h"
#include "model/localization/LocalizationProxy.h"
#include "model/mapping/AssetMappingProxy.h"
#include "model/media/MediaProxy.h"
#include "model/notices/SettingsProxy.h"
#include "model/onboarding/OnBoardingProxy.h"
#include "model/product/ProductDataProxy.h"
#include "model/state/ApplicationProxy.h"

namespace Orvex::Bikes::Controller::Commands {

using namespace Model::Proxies;
using Core::Model::Proxies::Loading::AssetBundlesProxy;
using Core::Model::Proxies::Loading::AssetFile;
using Model::Enums::ModelState;
using Model::VO::API::BikeCategoryModelVO;
using Notes::OrvexBikesNotes;
using ProductData::ProductDataProxy;

namespace {

/// A longer start has waited for the user or the network, and says nothing about the application.
constexpr double LONGEST_REPORTED_START = 60;

QStringList ValidVariantsOf(const BikeCategoryModelVO& aEntry, const AssetMappingProxy& aMapping) {
    QStringList ids;
    for (const auto& variant : aEntry.Variants)
        ids.append(variant.Id);
    // A failed lookup costs only this entry: the empty list makes BuildModel return null, and
    // PopulateModelData goes on with the next one.
    try {
        return aMapping.GetValidVariants(ids);
    } catch (...) {
        qWarning().noquote() << "Model skipped:" << aEntry.Id << '-' << Failure::Current().Message();
        return {};
    }
}

// Dereferences aBundle without a test, so the caller must have checked it. The variant fields are
// left for BuildModel to fill.
std::shared_ptr<BikeProxy::ModelEntry> NewModel(const BikeCategoryModelVO& aEntry, const AssetFile& aBundle) {
    auto model = std::make_shared<BikeProxy::ModelEntry>();
    model->Name = aEntry.Id;
    model->NameStr = aEntry.Name;
    model->isNew = aEntry.AppIsNew;
    model->AssetBundleName = aBundle->AssetBundleName;
    model->AssetBundleLoaded = aBundle->Loaded;
    model->SizeStr = aBundle->SizeStr();
    model->logoUrl = aEntry.AppLogoImageUrl;
    model->thumbUrl = aEntry.AppThumbnailImageUrl;
    model->backgroundUrl = aEntry.AppCarouselImageUrl;
    model->videoUrl = aEntry.AppVideoUrl;
    return model;
}

/// The entry as the browsing screens know it; null when none of its variants can be shown in 3D.
std::shared_ptr<BikeProxy::ModelEntry> BuildModel(const BikeCategoryModelVO& aEntry, const AssetMappingProxy& aMapping,
                                                  const AssetBundlesProxy& aBundles) {
    const QStringList validIds = ValidVariantsOf(aEntry, aMapping);
    std::shared_ptr<BikeProxy::ModelEntry> model;
    QStringList names;
    // Walks the entry's own variants, not validIds, to keep their order and reach their names. If
    // A, B and C are listed and B has no bundle, the ids are those of A and C and VariantsStr is
    // "A/C".
    for (const auto& variant : aEntry.Variants) {
        const auto* map = validIds.contains(variant.Id) ? aMapping.GetAssetMapOfVariant(variant.Id) : nullptr;
        const AssetFile bundle = map ? aBundles.GetAssetFileByAssetBundleName(map->AssetBundle) : nullptr;
        if (!bundle)
            continue;
        // The first usable variant settles the bundle name, size and loaded state of the whole
        // model; for later variants the bundle only has to exist.
        if (!model)
            model = NewModel(aEntry, bundle);
        model->ValidVariantIds.append(variant.Id);
        names.append(variant.Name);
    }
    if (model)
        model->VariantsStr = names.join('/');
    return model;
}

} // namespace

void DataLoadedCommand::Execute(const Notification& aNotification) {
    if (std::ranges::all_of(LoadedFlags(), std::identity()))
        HandleDataLoaded(aNotification.Name() == OrvexBikesNotes::PRODUCT_DATA_LOADED);
    UpdatePercentage();
}

std::array<bool, 8> DataLoadedCommand::LoadedFlags() const {
    return {
        RetrieveProxy<ProductDataProxy>()->Loaded(),  RetrieveProxy<LocalizationProxy>()->Loaded(),
        RetrieveProxy<AssetMappingProxy>()->Loaded(), RetrieveProxy<AssetBundlesProxy>()->Loaded(),
        RetrieveProxy<MediaProxy>()->Loaded(),        RetrieveProxy<USPCameraProxy>()->Loaded(),
        RetrieveProxy<OnBoardingProxy>()->Loaded(),   RetrieveProxy<USPFeatureProxy>()->Loaded(),
    };
}

void DataLoadedCommand::UpdatePercentage() const {
    const auto flags = LoadedFlags();
    // The model list counts as a ninth step: eight flags without it give 8 / 9, about 0.89, and
    // the finished list brings 1. The float keeps this from being an integer division.
    const float done = std::ranges::count(flags, true) + _TexturesPreloaded;
    SendNotification(OrvexBikesNotes::DATA_LOAD_PROGRESS, done / (flags.size() + 1));
}

// Once the first screen is up, a load that ends late, such as a retried manifest, only renews the model list: the
// start has been reported, and the user may be in the introduction. A new range is another matter: it belongs to a
// new market, whose screens begin at the home menu.
void DataLoadedCommand::HandleDataLoaded(bool aIsNewRange) {
    // Read up front, because OnAllDataLoaded changes the application's state further down.
    const bool isStart = !RetrieveProxy<ApplicationProxy>()->HasStarted();
    // Dividing by 1000.0 keeps the fraction, so 4250 ms becomes 4.25 s. A start of exactly 60 s is
    // not reported.
    const double elapsed = StartLoadTime.msecsTo(QDateTime::currentDateTime()) / 1000.0;
    if (isStart && elapsed < LONGEST_REPORTED_START)
        AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_APPSTATS, AnalyticsProxy::ACTION_STARTUP_LOAD_TIME, elapsed);

    PopulateModelData();
    HandleTexturesDownloaded(isStart || aIsNewRange);
    // The loop walks a ModelList of its own, so it stays valid even if the proxy's list is
    // replaced while the states are being set.
    for (const auto& model : BikeProxy::ModelList(RetrieveProxy<BikeProxy>()->Models()))
        model->SetState(model->PrefabLoaded || model->AssetBundleLoaded ? ModelState::Loaded : ModelState::NotLoaded);
}

// Builds the list aside and hands it over in one call, so BikeProxy never holds a half-filled one.
// An empty result replaces the old list too.
void DataLoadedCommand::PopulateModelData() const {
    const auto& mapping = *RetrieveProxy<AssetMappingProxy>();
    const auto& bundles = *RetrieveProxy<AssetBundlesProxy>();
    BikeProxy::ModelList models;
    for (const auto& [key, category] : RetrieveProxy<ProductDataProxy>()->BikeCategories()) {
        for (const BikeCategoryModelVO& entry : category->Bikes) {
            if (auto model = BuildModel(entry, mapping, bundles)) {
                model->category = key;
                models.push_back(std::move(model));
            }
        }
    }
    RetrieveProxy<BikeProxy>()->SetModels(std::move(models));
}

// Expects the new list to be in BikeProxy already. The flag is set first, so that progress reaches
// 1 before BIKE_DATA_LOADED goes out.
void DataLoadedCommand::HandleTexturesDownloaded(bool aOpensHome) {
    _TexturesPreloaded = true;
    UpdatePercentage();
    SendNotification(OrvexBikesNotes::BIKE_DATA_LOADED);
    if (aOpensHome)
        OnAllDataLoaded();
}

void DataLoadedCommand::OnAllDataLoaded() const {
    RetrieveProxy<ApplicationProxy>()->SetState(Model::Enums::ApplicationState::RangeMenu);
    // The key has to match the one StartLoads sent with SHOW_ACTIVITY_INDICATOR.
    SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, QString(ACTIVITY));
    RetrieveProxy<SettingsProxy>()->CheckForUpdate();
}

} // namespace Orvex::Bikes::Controller::Commands
