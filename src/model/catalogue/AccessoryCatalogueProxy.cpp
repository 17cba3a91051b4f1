/*
 * Loads the accessory catalogue for a locale and remembers which locale it holds. LoadData empties
 * the catalogue first and then hands LoadDocument the callbacks that read the document, announce
 * it or start the load again.
 */
#include "model/catalogue/AccessoryCatalogueProxy.h"

#include "core/configuration/Config.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/localization/LocalizationProxy.h"

namespace Orvex::Bikes::Model::Proxies {

using Controller::Notes::OrvexBikesNotes;
using Core::Configuration::Config;
using Core::Model::Enums::ApiEndpoint;

void AccessoryCatalogueProxy::LoadData(const QString& aLocale) {
    ClearData();
    // The locale is recorded after Read, which can throw, so IsLoaded stays false for a catalogue
    // that could not be read. The callbacks copy aLocale because the reference may not outlive
    // them.
    const auto read = [this, aLocale](const Json& aDocument) {
        _Catalogue = AccessoryCatalogue::Read(aDocument);
        _LoadedLocale = aLocale;
    };
    const auto retry = [this, aLocale] {
        SendNotification(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, ACTIVITY);
        LoadData(aLocale);
    };
    LoadDocument({.Url = Config::GetEndPoint(ApiEndpoint::AccessoryCatalogue, aLocale),
                  .FileId = "catalogue",
                  .Read = read,
                  .OnLoaded = [this] { SendNotification(OrvexBikesNotes::ACCESSORY_CATALOGUE_DATA_LOADED); },
                  .Retry = retry,
                  .IsStale = [this, aLocale] { return aLocale != TheLocalizationProxy()->Market(); },
                  .OnFailed = [this] { SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, ACTIVITY); }});
}

void AccessoryCatalogueProxy::ClearData() {
    _Catalogue = {};
    _LoadedLocale.reset();
}

} // namespace Orvex::Bikes::Model::Proxies
