/*
 * Loads the camera presets and keeps them as a list. LoadData asks the JSONProxy for the document,
 * and its answer goes to HandleDocument or HandleFailure, whose retry callback runs LoadData
 * again. GetCamera does not use that list: it builds a pose from the id alone.
 */
#include "core/camera/CameraDataProxy.h"

#include <QLocale>

#include "core/configuration/Config.h"
#include "core/dialogs/ErrorNotificationVO.h"
#include "core/loading/JSONProxy.h"
#include "core/notes/OrvexBikesNotes.h"
#include "core/notes/OrvexCoreNotes.h"

namespace Orvex::Core::Model::Proxies {
namespace {

using Bikes::Controller::Notes::OrvexBikesNotes;
using Bikes::Model::VO::ErrorNotificationVO;
using Bikes::View::Components::Cameras::CameraTransform;
using Controller::Notes::OrvexCoreNotes;

CameraDataProxy::CameraDataVO ReadPreset(const Json& aPreset) {
    return {.PresetID = GetString(aPreset, "preset"),
            .Position = {GetFloat(aPreset, "xpos"), GetFloat(aPreset, "ypos"), GetFloat(aPreset, "zpos")},
            .Rotation = {GetFloat(aPreset, "xrot"), GetFloat(aPreset, "yrot"), GetFloat(aPreset, "zrot")},
            .Fov = GetFloat(aPreset, "fov")};
}

} // namespace

void CameraDataProxy::LoadData() {
    // Emptied before the request, so presets of an earlier load are not served while this one is
    // under way or after it fails.
    _CameraData.clear();
    RetrieveProxy<Loading::JSONProxy>()
        ->GetJSON(Configuration::Config::GetDataDocument("cameradata"))
        .Then(Guard([this](const Json& aDocument) { HandleDocument(aDocument); }))
        .Catch(Guard([this](const Failure& aFailure) { HandleFailure(aFailure); }));
}

void CameraDataProxy::HandleDocument(const Json& aDocument) {
    // A null document throws here like any other that is not an object.
    _CameraData = ReadList(aDocument, "cameradata", ReadPreset);
    // Reached only when ReadList has not thrown, so listeners find the list filled when the note
    // arrives.
    _Loaded = true;
    SendNotification(OrvexCoreNotes::CAMERA_DATA_LOADED);
}

void CameraDataProxy::HandleFailure(const Failure& aFailure) {
    qCritical().noquote() << "Cannot load the camera presets:" << aFailure.Message();
    SendNotification(OrvexBikesNotes::SHOW_ERROR_NOTIFICATION,
                     ErrorNotificationVO{.Exception = aFailure, .RetryCallback = Guard([this] { LoadData(); })});
}

CameraTransform CameraDataProxy::GetCamera(const QString& aPresetId) const {
    CameraTransform pose;
    bool isNumber = false;
    // The fixed locale makes "12.5" read the same whatever the system's language.
    const float yaw = QLocale(QLocale::English, QLocale::UnitedStates).toFloat(aPresetId, &isNumber);
    // The finite test keeps texts such as "inf" and "nan" out of the rotation. An id of "90" turns
    // the pose by 90 degrees, while "front" leaves it at the default.
    if (isNumber && std::isfinite(yaw))
        pose.SetRotation(FromEuler({0, yaw, 0}));
    return pose;
}

} // namespace Orvex::Core::Model::Proxies
