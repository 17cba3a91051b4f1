/*
 * Fetches the "usps" document, keeps its poses in a list and looks them up by camera name and
 * variant. LoadData gives LoadDocument the callbacks that fill the list, announce it and start
 * again. Until the list is filled, GetCamera finds nothing.
 */
#include "model/features/USPCameraProxy.h"

#include "core/configuration/Config.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/collections/Search.h"
#include "model/features/CameraPoseReader.h"

namespace Orvex::Bikes::Model::Proxies {

using Controller::Notes::OrvexBikesNotes;
using Core::Configuration::Config;

void USPCameraProxy::LoadData() {
    _USPCameraVOs.clear();
    const auto read = [this](const Json& aDocument) {
        // The flag is set after the list, so an exception from ReadList leaves both as they were.
        _USPCameraVOs = ReadList(aDocument, "usps", ReadCameraPose);
        _Loaded = true;
    };
    LoadDocument({.Url = Config::GetDataDocument("usps"),
                  .FileId = "usps",
                  .Read = read,
                  .OnLoaded = [this] { SendNotification(OrvexBikesNotes::ASSET_MAPPING_LOADED); },
                  .Retry = [this] { LoadData(); }});
}

const VO::USPCameraVO* USPCameraProxy::GetCamera(const QString& aCameraId, const QString& aVariantId) const {
    return FindIf(_USPCameraVOs, [&](const VO::USPCameraVO& aPose) {
        return aPose.CameraID == aCameraId && aPose.VariantIDs.contains(aVariantId);
    });
}

} // namespace Orvex::Bikes::Model::Proxies
