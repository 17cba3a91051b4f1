/*
 * Keeps the bike on show, its selected feature and whether it is the user's own, and moves saved
 * bikes to and from the stored settings. A saved bike is stored as ids under one key per model and
 * is rebuilt from the product data, which must still hold its variant and colour. Preparing a
 * saved or a default bike ends in Announce, which changes the flag and the bike together.
 */
#include "model/bike/BikeProxy.h"

#include "baselib/logging/DebugLogger.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/collections/Search.h"
#include "model/dialogs/ReportNoRoom.h"
#include "model/product/ProductDataProxy.h"
#include "model/records/bike/ConfigSerializableVO.h"
#include "platform/storage/StoredSettings.h"

namespace Orvex::Bikes::Model::Proxies {

using namespace VO;
using Controller::Notes::OrvexBikesNotes;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

BikeProxy::BikeProxy(Configuration::BikeConfiguration* aConfiguration)
    : BaseProxy(NAME), _Configuration(aConfiguration) {}

void BikeProxy::OnRegister() {
    // Models() and Variants() dereference this pointer without a check, so a missing configuration
    // has to stop the registration.
    if (!_Configuration)
        throw std::runtime_error("No BikeConfiguration specified.");
}

std::shared_ptr<BikeProxy::ModelEntry> BikeProxy::FindModel(const QString& aName) const {
    return FirstWith(Models(), &ModelEntry::Name, aName);
}

// The result points into the configuration's vector, so it dangles once SetVariants has replaced
// the list.
const Configuration::BikeConfiguration::Variant* BikeProxy::FindModelByVariantId(const QString& aBikeType) const {
    const auto* variant = FindIf(Variants(), [&](const auto& aVariant) { return aVariant.Id == aBikeType; });
    if (!variant)
        DebugLogger::Log("Bike not found: " + aBikeType);
    return variant;
}

void BikeProxy::SetBike(std::shared_ptr<BikeVO> aBike) {
    if (!aBike && !_Bike)
        return;
    _Bike = std::move(aBike);
    SendNotification(OrvexBikesNotes::BIKE_CHANGED);
}

void BikeProxy::SetBike(std::shared_ptr<BikeVO> aBike, bool aStoreBike) {
    const bool isMyBike = aStoreBike && aBike;
    if (isMyBike)
        SaveMyBike(*aBike);
    Announce(std::move(aBike), isMyBike);
}

void BikeProxy::Announce(std::shared_ptr<BikeVO> aBike, bool aIsMyBike) {
    // The flag changes before the bike is announced, so a listener to BIKE_CHANGED that asks
    // IsMyBike already gets the answer for the new bike. Going from one saved bike to another
    // sends no IS_MY_BIKE_CHANGED.
    const bool wasMyBike = std::exchange(_IsMyBike, aIsMyBike);
    SetBike(std::move(aBike));
    if (_IsMyBike != wasMyBike)
        SendNotification(OrvexBikesNotes::IS_MY_BIKE_CHANGED);
}

bool BikeProxy::PrepareDefaultBike(const ModelEntry* aModel) {
    const QString modelId = aModel ? aModel->Name : DEFAULT_MODEL;
    if (PrepareMyBike(modelId))
        return true;

    ResetBikeLoadStartTime();
    const auto variant = TheProductDataProxy()->GetDefaultVariant(modelId);
    const auto colour = variant ? TheProductDataProxy()->GetDefaultColor(*variant) : nullptr;
    if (!colour) {
        qWarning().noquote() << "No valid default bike available for id: " + modelId;
        return false;
    }
    SetBike(std::make_shared<BikeVO>(variant, colour), false);
    return true;
}

bool BikeProxy::PrepareMyBike(const QString& aModel) {
    const auto bike = RetrieveMyBike(aModel);
    if (bike)
        Announce(bike, true);
    return bike != nullptr;
}

bool BikeProxy::HasMyBike(const QString& aModel) const {
    const QStringList models = aModel.isEmpty() ? TheProductDataProxy()->GetModels() : QStringList{aModel};
    // Only the presence of an entry is tested, not its content, so PrepareMyBike can still fail
    // after a true here.
    return std::ranges::any_of(models,
                               [&](const QString& aId) { return StoredSettings::HasKey(CreateMyBikeKey(aId)); });
}

void BikeProxy::SaveMyBike(const BikeVO& aBike) {
    const QString saved = ConfigSerializableVO::FromBike(aBike).ToText();
    // The second write is skipped when the first one fails, so a bike that was not stored does not
    // become the last stored one.
    const bool isSaved = StoredSettings::SetString(CreateMyBikeKey(aBike.Model), saved) &&
                         StoredSettings::SetString(LAST_STORED_BIKE_PLAYER_PREFS_KEY, aBike.Model);
    // The change stays on show, and the user learns that the next start will not have it.
    if (!isSaved)
        ReportNoRoom(*this);
}

std::shared_ptr<BikeVO> BikeProxy::RetrieveMyBike(const QString& aModel) {
    const QString key = CreateMyBikeKey(aModel);
    if (!StoredSettings::HasKey(key))
        return nullptr;
    const QString text = StoredSettings::GetString(key);
    if (text.isEmpty())
        ClearMyBike(aModel);

    const auto saved = ConfigSerializableVO::FromText(text);
    // The ids are tested for emptiness before the keys are compared, because CreateMyBikeKey turns
    // an empty id into the current model. With Morvane-2019 current, an entry without a model id
    // would otherwise give MyBike_Morvane-2019 and pass as a match.
    const auto& product = *TheProductDataProxy();
    // An entry that names another model, or none, would put the wrong bike on show.
    const bool isComplete = !saved.VariantID.isEmpty() && !saved.ColorID.isEmpty() && !saved.ModelID.isEmpty() &&
                            CreateMyBikeKey(saved.ModelID) == key;
    const auto variant = isComplete ? product.GetVariant(saved.VariantID, saved.ModelID) : nullptr;
    const auto colour = variant ? product.GetColor(saved.ColorID, saved.VariantID) : nullptr;
    if (!colour) {
        qWarning().noquote() << "Stored bike is not valid.";
        return nullptr;
    }

    const auto bike = std::make_shared<BikeVO>(variant, colour);
    // An accessory that the product data does not offer for this variant is left out, and the rest
    // of the bike is still restored.
    for (const QString& id : saved.AccessoryIDs)
        if (auto accessory = product.GetAccessory(id, saved.ModelID, saved.VariantID))
            bike->Accessories.Add(std::move(accessory));
    return bike;
}

QString BikeProxy::CreateMyBikeKey(const QString& aModel) const {
    // Without a current bike the default model steps in, so an empty id then gives
    // MyBike_Morvane-2019.
    const QString current = _Bike ? _Bike->Model : DEFAULT_MODEL;
    return QString(MY_BIKE_PLAYER_PREFS_KEY) + '_' + (aModel.isEmpty() ? current : aModel);
}

QString BikeProxy::GetLastStoredBike() const {
    return StoredSettings::GetString(LAST_STORED_BIKE_PLAYER_PREFS_KEY);
}

void BikeProxy::ClearMyBike(const QString& aModel) {
    _IsMyBike = false;
    const QString key = CreateMyBikeKey(aModel);
    if (!StoredSettings::HasKey(key))
        return;
    StoredSettings::DeleteKey(key);
    SendNotification(OrvexBikesNotes::IS_MY_BIKE_CHANGED);
}

void BikeProxy::ClearAllMyBikes() {
    for (const QString& model : TheProductDataProxy()->GetModels())
        StoredSettings::DeleteKey(CreateMyBikeKey(model));
    // However many entries were deleted, listeners are told at most once, and only if the flag was
    // set.
    if (std::exchange(_IsMyBike, false))
        SendNotification(OrvexBikesNotes::IS_MY_BIKE_CHANGED);
}

void BikeProxy::SetBikeFeature(const QString& aId) {
    _BikeFeature = aId;
    SendNotification(OrvexBikesNotes::BIKE_FEATURE_CHANGED, aId);
}

std::optional<FeatureVO> BikeProxy::GetFeature() const {
    if (!_Bike || _BikeFeature.isEmpty())
        return std::nullopt;
    // The match is returned as a copy, since the list is a temporary that ends with the loop.
    // SetBike does not reset _BikeFeature, so an id from an earlier variant can get here and find
    // no match.
    for (const FeatureVO& feature : GetFeatures())
        if (feature.Id == _BikeFeature)
            return feature;
    DebugLogger::Log("Feature not found: " + _BikeFeature);
    return std::nullopt;
}

std::vector<FeatureVO> BikeProxy::GetFeatures(const QString& aVariantID) const {
    if (!_Bike)
        return {};
    const auto variant = TheProductDataProxy()->GetVariant(aVariantID.isEmpty() ? _Bike->Variant->ID : aVariantID);
    return variant ? variant->Features : std::vector<FeatureVO>();
}

} // namespace Orvex::Bikes::Model::Proxies
