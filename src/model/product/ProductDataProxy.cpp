#include "model/product/ProductDataProxy.h"

#include "baselib/logging/DebugLogger.h"
#include "core/configuration/Config.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/analytics/AnalyticsProxy.h"
#include "model/bike/BikeProxy.h"
#include "model/localization/LocalizationProxy.h"
#include "model/product/AccessoriesDocument.h"
#include "model/product/BikeDocument.h"

namespace Orvex::Bikes::Model::Proxies::ProductData {
namespace {

using Controller::Notes::OrvexBikesNotes;
using Core::Configuration::Config;
using Core::Model::Enums::ApiEndpoint;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

constexpr char RANGE_ACTIVITY[] = "DATA";

QString AddressOf(ApiEndpoint aEndpoint, const QString& aMarket, const QString& aModelId,
                  const QString& aVariantId = {}) {
    return Config::GetEndPoint(aEndpoint, aMarket)
        .replace("{id}", QUrl::toPercentEncoding(aModelId))
        .replace("{variantId}", QUrl::toPercentEncoding(aVariantId));
}

/// Runs a reader. What it throws goes to the log, and the user is told only that the data is bad.
void ReadGuarded(const char* aStep, const std::function<void()>& aRead) {
    try {
        aRead();
    } catch (const std::exception& exception) {
        qWarning("Error %s: %s", aStep, exception.what());
        throw std::runtime_error("Error in data");
    }
}

} // namespace

/// One attempt at loading a model, shared by the requests for its documents.
struct ProductDataProxy::ModelLoad {
    QString ModelId;
    QStringList VariantIds;
    QString Market;
    std::chrono::steady_clock::time_point StartTime = std::chrono::steady_clock::now();
    qsizetype Outstanding = VariantIds.size();
    bool IsAbandoned = false;
    ModelData Data;
};

void ProductDataProxy::LoadData(const QString& aLocale) {
    // The first load runs under the start-up indicator.
    if (std::exchange(_Initialized, true))
        SendNotification(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, RANGE_ACTIVITY);

    // Without its categories a document offers no range at all, and its copy on the device serves better.
    const auto read = [this](const Json& aDocument) {
        if (!GetValue(aDocument, "categories").is_array())
            throw std::runtime_error("The document lists no categories");
        CategoryTable categories = ReadCategoriesDocument(aDocument);
        ClearData();
        _BikeCategories = std::move(categories);
        _Loaded = true;
    };
    const auto lowerIndicator = [this] { SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, RANGE_ACTIVITY); };
    const auto announce = [this, lowerIndicator] {
        lowerIndicator();
        SendNotification(OrvexBikesNotes::PRODUCT_DATA_LOADED);
    };
    LoadDocument({.Url = Config::GetEndPoint(ApiEndpoint::Categories, aLocale),
                  .FileId = "bikes",
                  .Read = read,
                  .OnLoaded = announce,
                  .Retry = [this, aLocale] { LoadData(aLocale); },
                  .IsStale = [this, aLocale] { return aLocale != TheLocalizationProxy()->Market(); },
                  .OnFailed = lowerIndicator});
}

void ProductDataProxy::ClearData() {
    _BikeRanges.clear();
    _BikeCategories = {};
    _BikeModels = {};
    _VariantMap = {};
    _AccessoryMap = {};
    _ColorList = {};
    TheBikeProxy()->SetModels({});
    TheBikeProxy()->SetVariants({});
    TheBikeProxy()->ClearBikeModel();
    SendNotification(OrvexBikesNotes::CLEAR_BIKE_INSTANCE);
}

void ProductDataProxy::LoadBikeData(const QString& aBikeId, const QStringList& aValidVariantIds) {
    DebugLogger::Log("Load Bike data " + aBikeId + "::" + aValidVariantIds.value(0));
    const auto load =
        std::make_shared<ModelLoad>(ModelLoad{aBikeId, aValidVariantIds, TheLocalizationProxy()->Market()});
    const auto read = [this, load](const Json& aDocument) {
        ReadGuarded("SeeModelData", [&] {
            load->Data = ReadBikeDocument(aDocument, *TheAssetMappingProxy(), *TheUSPCameraProxy());
            if (load->Data.Model->Id != load->ModelId)
                throw std::runtime_error("The document is that of another model");
        });
    };
    LoadModelDocument(load, {.Url = AddressOf(ApiEndpoint::Bike, load->Market, aBikeId),
                             .FileId = "bike-" + aBikeId,
                             .Read = read,
                             .OnLoaded = [this, load] { LoadAccessories(load); }});
}

void ProductDataProxy::LoadAccessories(const std::shared_ptr<ModelLoad>& aLoad) {
    if (aLoad->VariantIds.isEmpty())
        FinishModelLoad(*aLoad);
    const auto countDown = [this, aLoad] {
        if (--aLoad->Outstanding == 0)
            FinishModelLoad(*aLoad);
    };
    for (const QString& variantId : std::as_const(aLoad->VariantIds)) {
        const auto read = [aLoad, variantId](const Json& aDocument) {
            ReadGuarded("SeeModelAccessoryData", [&] { ReadAccessoriesDocument(aDocument, variantId, aLoad->Data); });
        };
        LoadModelDocument(aLoad, {.Url = AddressOf(ApiEndpoint::Accessories, aLoad->Market, aLoad->ModelId, variantId),
                                  .FileId = "accessories-" + aLoad->ModelId,
                                  .Read = read,
                                  .OnLoaded = countDown});
    }
}

// The first document to fail abandons the load. The other answers are dropped, so there is one dialog, and a straggler
// cannot lower the indicator of a later attempt. A straggler was cached before anyone read it, so it is still read into
// the abandoned data: were it faulty, the retry would meet the same copy again.
void ProductDataProxy::LoadModelDocument(const std::shared_ptr<ModelLoad>& aLoad, DocumentRequest aRequest) {
    aRequest.ChecksDroppedAnswer = true;
    aRequest.Retry = [this, id = aLoad->ModelId, variantIds = aLoad->VariantIds] { LoadBikeData(id, variantIds); };
    aRequest.IsStale = [this, aLoad] {
        return aLoad->IsAbandoned || aLoad->Market != TheLocalizationProxy()->Market();
    };
    aRequest.OnFailed = [this, aLoad] {
        if (!std::exchange(aLoad->IsAbandoned, true))
            SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, MODEL_ACTIVITY);
    };
    LoadDocument(std::move(aRequest));
}

void ProductDataProxy::FinishModelLoad(ModelLoad& aLoad) {
    TakeOver(std::move(aLoad.Data));
    DebugLogger::LogWarning("Model data parsed!");
    SendNotification(OrvexBikesNotes::BIKE_MODEL_DATA_LOADED, _BikeModels.Get(aLoad.ModelId));
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - aLoad.StartTime;
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_APPSTATS, AnalyticsProxy::ACTION_CONTENT_LOAD_TIME, elapsed.count());
}

// A model that is held already stays as it is, because bikes refer to its records.
void ProductDataProxy::TakeOver(ModelData aData) {
    const QString id = aData.Model->Id;
    if (!_BikeModels.Add(id, aData.Model))
        return;
    DebugLogger::LogWarning("Adding BikeModel to BikeModels Dictionary: " + id);
    if (!aData.Variants.empty())
        _VariantMap.Add(id, std::move(aData.Variants));
    if (!aData.Accessories.empty())
        _AccessoryMap.Add(id, std::move(aData.Accessories));
    for (const auto& [variantId, colours] : aData.Colours)
        std::ranges::copy(colours, std::back_inserter(_ColorList[variantId]));
}

} // namespace Orvex::Bikes::Model::Proxies::ProductData
