/*
 * Runs the product model with its real commands and proxies against a host that serves documents
 * from a temporary folder. SetUp() publishes the documents and calls Launch(), which builds the
 * facade, starts the observers and loads one document after another before LoadRange() offers
 * "Tern". A test then sends notifications and reads what the observers gathered in Sent,
 * Indicators, Errors and Questions. Loads finish asynchronously, so they go through Await(), which
 * steps the application until the expected notification or an error arrives.
 */
#include "ProductFixture.h"

#include "ProductDocuments.h"
#include "core/CoreBehaviour.h"
#include "core/configuration/Config.h"
#include "core/loading/JSONProxy.h"
#include "core/loading/TexturesProxy.h"
#include "core/notes/OrvexCoreNotes.h"
#include "model/base/ConsumerFacade.h"
#include "model/catalogue/AccessoryCatalogueProxy.h"
#include "model/commands/FeatureCommands.h"
#include "model/commands/PreviewItemCommand.h"
#include "model/commands/SelectBikeItemCommand.h"
#include "model/commands/SelectModelCommand.h"
#include "model/commands/SelectVariantCommand.h"
#include "model/commands/UpdateAssetLoadedCommand.h"
#include "model/configure/ColorsProxy.h"
#include "model/configure/ConfigureProxy.h"
#include "model/configure/PricingProxy.h"
#include "model/features/USPCameraProxy.h"
#include "model/features/USPFeatureProxy.h"
#include "model/localization/LocalizationProxy.h"
#include "model/mapping/AssetMappingProxy.h"
#include "model/onboarding/OnBoardingProxy.h"
#include "model/state/ApplicationProxy.h"
#include "platform/storage/Files.h"

namespace Orvex::Testing {
namespace {

using namespace Bikes::Controller::Commands::Configuration;
using namespace Core::Model::Proxies::Loading;
using Notes = OrvexBikesNotes;

// The command type appears in no argument, so each call has to name it.
template <class Command>
void Map(Facade& aFacade, const QStringList& aNames) {
    for (const QString& name : aNames)
        aFacade.RegisterCommand<Command>(name);
}

void RegisterCommands(Facade& aFacade) {
    // The same command handles both the request for a model and the news that its data has
    // arrived, so it runs again after the load.
    Map<SelectModelCommand>(aFacade, {Notes::SELECT_MODEL, Notes::BIKE_MODEL_DATA_LOADED});
    Map<SelectVariantCommand>(aFacade, {Notes::SELECT_VARIANT});
    Map<SelectBikeItemCommand>(aFacade, {Notes::ADD_ITEM, Notes::REMOVE_ITEM, Notes::SET_COLOR});
    Map<PreviewItemCommand>(aFacade, {Notes::PREVIEW_ITEM});
    Map<SelectBikeFeatureCommand>(aFacade, {Notes::SELECT_BIKE_FEATURE});
    Map<SelectNextBikeFeatureCommand>(aFacade, {Notes::SELECT_NEXT_BIKE_FEATURE});
    Map<SelectPreviousBikeFeatureCommand>(aFacade, {Notes::SELECT_PREVIOUS_BIKE_FEATURE});
    Map<SelectBikeUSPFeatureCommand>(aFacade, {Notes::SELECT_BIKE_USP_FEATURE});
    Map<SelectNextUSPFeatureCommand>(aFacade, {Notes::SELECT_NEXT_USP_FEATURE});
    Map<SelectPreviousUSPFeatureCommand>(aFacade, {Notes::SELECT_PREVIOUS_USP_FEATURE});
    Map<UpdateAssetLoadedCommand>(aFacade, {Notes::ASSETBUNDLE_DOWNLOADED, Notes::ASSETBUNDLE_DELETED});
}

} // namespace

Json ProductFixture::Original(const QString& aFile) {
    // Inside this class the bare names are the served paths, which hide nothing of the qualified
    // names, the texts. Both accessory paths share one text, so a test that wants the variants to
    // differ changes one of them.
    static const QHash<QString, const char*> TEXTS{
        {CATEGORIES, ProductDocuments::CATEGORIES},   {BIKE, ProductDocuments::BIKE},
        {ACCESSORIES, ProductDocuments::ACCESSORIES}, {PLUS_ACCESSORIES, ProductDocuments::ACCESSORIES},
        {CATALOGUE, ProductDocuments::CATALOGUE},     {MAPPING, ProductDocuments::MAPPING},
        {CAMERAS, ProductDocuments::CAMERAS},         {CLOSE_UPS, ProductDocuments::CLOSE_UPS}};
    // A const QHash returns a default value for an unknown key, here a null pointer, so the path
    // must be one from the table. Parsing anew gives the caller a document of its own to edit.
    return Json::parse(TEXTS[aFile]);
}

void ProductFixture::SetUp() {
    // RegisterModel() takes the BikeConfiguration from this object, so both components must be in
    // place before Launch().
    _Application = SceneObject::Create("Application");
    _Application->AddComponent<Core::CoreBehaviour>();
    _Application->AddComponent<Bikes::Configuration::BikeConfiguration>();
    // The roots have to point at the host before Launch() starts the first load.
    Use(Host);

    Publish("api/products/v1/regions.json", Json::parse(ProductDocuments::REGIONS));
    Publish("api/products/v1/en/app-content.json", Json::parse(ProductDocuments::TEXTS));
    for (const char* file : {CATEGORIES, BIKE, ACCESSORIES, PLUS_ACCESSORIES, CATALOGUE, MAPPING, CAMERAS, CLOSE_UPS})
        Publish(file, Original(file));
    Launch();
}

void ProductFixture::TearDown() {
    // The facade is fetched by a fixed key, so it is disposed of here to keep one test's model out
    // of the next.
    _Facade->Dispose();
    qunsetenv("ORVEX_API_ROOT");
    qunsetenv("ORVEX_DATA_ROOT");
}

void ProductFixture::Use(Sample::SampleHost& aHost) {
    aHost.Start();
    // A later call overwrites both roots, so the last host wins. SampleProducts relies on this to
    // replace the small range after SetUp() has run.
    qputenv("ORVEX_API_ROOT", aHost.ApiRoot().toUtf8());
    qputenv("ORVEX_DATA_ROOT", aHost.DataRoot().toUtf8());
}

void ProductFixture::Publish(const QString& aFile, const Json& aDocument) {
    // A failed assertion leaves only this function, not the test that called it, and the cache is
    // then not cleared.
    ASSERT_TRUE(WriteFile(Content.filePath(aFile), WriteJson(aDocument)));
    QDir cache(Core::Configuration::Config::GetCachedFilesPath());
    // An old copy could otherwise answer the next load in place of the new document. Only files
    // directly in the folder are removed, not those in subfolders.
    for (const QString& copy : cache.entryList(QDir::Files))
        cache.remove(copy);
}

void ProductFixture::Change(const QString& aFile, const std::string& aPointer, const Json& aValue) {
    // The change starts from the original text, not from what is served now, so a second change to
    // the same file undoes the first. After setting "/variants/1/price" and then "/name" in BIKE,
    // the price is 10000 again.
    Json document = Original(aFile);
    document[Json::json_pointer(aPointer)] = aValue;
    Publish(aFile, document);
}

void ProductFixture::Launch() {
    // On the first launch there is nothing to dispose of. On later ones the old model must go
    // first, because the new facade is asked for under the same key. Errors, Questions and
    // Indicators keep their entries across launches.
    if (_Facade)
        _Facade->Dispose();
    _Facade = &Facade::GetInstance(Bikes::FACADE_KEY);
    // Observing starts before commands and proxies exist, so what they send while being registered
    // is recorded too.
    Observe();
    RegisterCommands(*_Facade);
    RegisterModel();

    ASSERT_TRUE(Await(Notes::REGIONS_LOADED, [&] { The<LocalizationProxy>().LoadRegions(); }));
    The<LocalizationProxy>().SetMarket("en");
    ASSERT_TRUE(Await(Notes::LANGUAGE_LOADED, [&] { The<LocalizationProxy>().Load("en"); }));
    ASSERT_TRUE(Await(Notes::ASSET_MAPPING_LOADED, [&] { The<AssetMappingProxy>().LoadData(); }));
    // The cameras announce themselves with the same notification as the mapping. The two loads
    // therefore run one after the other, each with its own wait, so that one cannot be taken for
    // the other.
    ASSERT_TRUE(Await(Notes::ASSET_MAPPING_LOADED, [&] { The<USPCameraProxy>().LoadData(); }));
    ASSERT_TRUE(Await(Notes::USP_FEATURE_DATA_LOADED, [&] { The<USPFeatureProxy>().LoadData(); }));
    LoadRange();
}

void ProductFixture::RegisterModel() {
    _Facade->RegisterProxy<ApplicationProxy>();
    _Facade->RegisterProxy<JSONProxy>();
    _Facade->RegisterProxy<TexturesProxy>();
    _Facade->RegisterProxy<LocalizationProxy>();
    _Facade->RegisterProxy<OnBoardingProxy>();
    _Facade->RegisterProxy<ProductDataProxy>();
    _Facade->RegisterProxy<BikeProxy>(_Application->GetComponent<Bikes::Configuration::BikeConfiguration>());
    _Facade->RegisterProxy<ColorsProxy>();
    _Facade->RegisterProxy<AssetMappingProxy>();
    _Facade->RegisterProxy<AccessoryCatalogueProxy>();
    _Facade->RegisterProxy<ConfigureProxy>();
    _Facade->RegisterProxy<PricingProxy>();
    _Facade->RegisterProxy<USPCameraProxy>();
    _Facade->RegisterProxy<USPFeatureProxy>();
}

void ProductFixture::Observe() {
    // Sent holds only the names in this list, so an exact comparison with it says nothing about
    // other notifications.
    for (const QString& name : QStringList{
             Notes::PRODUCT_DATA_LOADED, Notes::BIKE_MODEL_DATA_LOADED, Notes::CLEAR_BIKE_INSTANCE, Notes::BIKE_CHANGED,
             Notes::IS_MY_BIKE_CHANGED, Notes::MODEL_CHANGED, Notes::VARIANT_CHANGED, Notes::BIKE_ITEM_CHANGED,
             Notes::PREFAB_READY, Notes::BIKE_FEATURE_CHANGED, Notes::BIKE_USP_FEATURE_CHANGED})
        _Facade->Observers(name).Add([this, name](const Notification&) { Sent.append(name); });
    // This is a set, not a count: an id shown twice and hidden once is gone. When it is empty,
    // each id that was shown has been hidden since.
    Listen(Notes::SHOW_ACTIVITY_INDICATOR, [this](const QString& aId) { Indicators.insert(aId); });
    Listen(Notes::HIDE_ACTIVITY_INDICATOR, [this](const QString& aId) { Indicators.remove(aId); });
    Listen(Notes::SHOW_ERROR_NOTIFICATION, [this](const auto& aVO) { Errors.push_back(aVO); });
    Listen(Core::Controller::Notes::OrvexCoreNotes::REQUEST_NOTIFICATION,
           [this](const auto& aVO) { Questions.push_back(aVO); });
}

void ProductFixture::LoadRange() {
    ASSERT_TRUE(Await(Notes::PRODUCT_DATA_LOADED, [&] { Product().LoadData("en"); }));
    const auto tern = std::make_shared<BikeProxy::ModelEntry>();
    tern->Name = "Tern";
    tern->AssetBundleName = "tern";
    tern->AssetBundleLoaded = true;
    // "tern-old" is left out by hand here, in line with what the mapping drops.
    tern->ValidVariantIds = QStringList{"tern", "tern-plus"};
    Bikes().SetModels({tern});
    // Clearing comes last, so a test sees only the announcements that its own steps cause.
    Sent.clear();
}

void ProductFixture::SelectTern() {
    // This state is set outside Await(), so its announcement cannot end the wait that is meant for
    // the change caused by the selection.
    The<ApplicationProxy>().SetState(Enums::ApplicationState::RangeMenu);
    ASSERT_TRUE(Await(Notes::APPLICATION_STATE_CHANGED, [&] { Send(Notes::SELECT_MODEL, Bikes().FindModel("Tern")); }));
}

bool ProductFixture::Await(const QString& aNotification, std::function<void()> aStart) {
    // The observer below writes to a local variable, so it must not outlive this call; it is tied
    // to this object for that reason.
    const Lifetime subscription;
    bool wasSent = false;
    _Facade->Observers(aNotification).Add(&subscription, [&](const Notification&) { wasSent = true; });
    // Errors from earlier loads stay in the list, so only growth counts. Both this count and the
    // observer are set up before the start, because a load may answer at once.
    const size_t errors = Errors.size();
    aStart();
    // An error ends the wait without failing this expectation, and the result is then false. Only
    // a wait in which neither happens fails here, so callers that need success assert the result.
    EXPECT_TRUE(StepUntil([&] { return wasSent || Errors.size() > errors; })) << aNotification.toStdString();
    return wasSent;
}

} // namespace Orvex::Testing
