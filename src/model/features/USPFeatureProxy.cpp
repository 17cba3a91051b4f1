/*
 * Loads the feature close-ups and their texts from one document, and serves them by variant.
 * LoadData fills the source records; GetFeatures turns the matching ones into finished copies with
 * id, text and camera, and keeps that list. SetCurrentFeatureId then picks from the kept list and
 * announces the choice, so GetFeatures has to run first.
 */
#include "model/features/USPFeatureProxy.h"

#include "core/configuration/Config.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/collections/Search.h"
#include "model/features/CameraPoseReader.h"
#include "model/features/CameraTemplates.h"
#include "model/features/TitleTemplates.h"
#include "model/localization/LocalizationProxy.h"

namespace Orvex::Bikes::Model::Proxies {
namespace {

using namespace VO;
using Controller::Notes::OrvexBikesNotes;
using Core::Configuration::Config;

USPFeatureVO ReadFeature(const Json& aObject) {
    USPFeatureVO feature{ReadCameraPose(aObject)};
    feature.Title = GetString(aObject, "title");
    feature.Description = GetString(aObject, "description");
    feature.Animation = GetString(aObject, "animation");
    return feature;
}

USPFeatureCopyVO ReadCopy(const Json& aObject) {
    USPFeatureCopyVO copy{GetStringList(aObject, "locales"), GetString(aObject, "key"), GetString(aObject, "value")};
    copy.Locales.removeDuplicates();
    return copy;
}

} // namespace

void USPFeatureProxy::LoadData() {
    _USPFeatureVOs.clear();
    const auto read = [this](const Json& aDocument) {
        // Held in a local until the texts are read as well: if ReadCopy's list throws, the
        // features stay empty and _Loaded is not set.
        auto features = ReadList(aDocument, "features", ReadFeature);
        _USPFeatureCopyVOs = ReadList(aDocument, "featureCopy", ReadCopy);
        _USPFeatureVOs = std::move(features);
        _Loaded = true;
    };
    LoadDocument({.Url = Config::GetDataDocument("features"),
                  .FileId = "features",
                  .Read = read,
                  .OnLoaded = [this] { SendNotification(OrvexBikesNotes::USP_FEATURE_DATA_LOADED); },
                  .Retry = [this] { LoadData(); }});
}

USPFeatureProxy::FeatureList USPFeatureProxy::GetFeatures(const QString& aVariantId, Enums::USPFeatureType aType) {
    const QString market = TheLocalizationProxy()->Market();
    _Features.clear();
    for (const USPFeatureVO& source : _USPFeatureVOs) {
        if (source.Type != aType || !source.VariantIDs.contains(aVariantId))
            continue;
        // Works on a copy, because the source keeps the text keys that a later call may need for
        // another market.
        const auto feature = std::make_shared<USPFeatureVO>(source);
        // The id is the position among the matches, not in the document: the third match gets "2".
        feature->Id = QString::number(_Features.size());
        feature->Title = GetFeatureCopy(source.Title, market);
        feature->Description = GetFeatureCopy(source.Description, market);
        // The template named by the record supplies what the pose does not set, such as the near
        // plane.
        feature->Camera = CameraTemplates::Posed(CameraTemplates::Get(source.CameraID), source);
        feature->UIComponent = TitleTemplates::CLOSE_UP;
        _Features.push_back(feature);
    }
    return _Features;
}

void USPFeatureProxy::SetCurrentFeatureId(const QString& aId) {
    // With no current close-up this return is not taken, so even an empty id sends the
    // notification, with null.
    if (_CurrentUSPFeature && _CurrentUSPFeature->Id == aId)
        return;
    _CurrentUSPFeature = FirstWith(_Features, &USPFeatureVO::Id, aId);
    SendNotification(OrvexBikesNotes::BIKE_USP_FEATURE_CHANGED, _CurrentUSPFeature);
}

QString USPFeatureProxy::GetFeatureCopy(const QString& aKey, const QString& aLocale) const {
    const USPFeatureCopyVO* copy = FindIf(_USPFeatureCopyVOs, [&](const USPFeatureCopyVO& aCopy) {
        return aCopy.Key == aKey && aCopy.Locales.contains(aLocale);
    });
    // A key without a text for the market is returned itself, so a title written as plain text in
    // the document still shows.
    return copy ? copy->Value : aKey;
}

} // namespace Orvex::Bikes::Model::Proxies
