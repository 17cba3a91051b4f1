/*
 * Names the notifications that the render server's commands and mediators exchange, and ties each
 * name to the type of its body. A handler compares Name() with one of these constants and then
 * passes the same constant to Body(), which is how it gets the body in the right type. The
 * requests to change something and the reports that something has changed are separate constants,
 * so a mediator can follow a result without knowing who asked for it.
 */
#pragma once

#include "core/camera/CameraTransform.h"
#include "platform/mvc/Note.h"

#include <QStringList>

#include <memory>

namespace Orvex {
// Declared without its enumerators, which is enough here: a scoped enum is a complete type with
// int beneath it. The definition must keep int as its underlying type, or the two declarations
// clash.
enum class SocketErrorCode;
} // namespace Orvex
namespace Orvex::RenderServer::Model::Enums {
enum class ApplicationState;
enum class RenderError;
enum class RenderStatus;
} // namespace Orvex::RenderServer::Model::Enums
namespace Orvex::RenderServer::Model::VO {
// Incomplete in this header, so a file that looks inside such a body has to include the struct's
// own header.
struct RenderRequestVO;
struct RequestModelUpdateVO;
} // namespace Orvex::RenderServer::Model::VO

namespace Orvex::RenderServer::Controller::Notes {

using RenderRequest = std::shared_ptr<Model::VO::RenderRequestVO>;

/// The render server's notifications, each with its body.
struct RenderServerNotes {
    // A request: SetApplicationStateCommand hands its body to the ApplicationProxy. Mediators
    // don't listen to it but to APPLICATION_STATE_CHANGED.
    static constexpr Note<Model::Enums::ApplicationState> SET_APPLICATION_STATE{"RenderServer.SetApplicationState"};
    static constexpr Note<Model::Enums::ApplicationState> APPLICATION_STATE_CHANGED{
        "RenderServer.ApplicationStateChanged"};
    static constexpr Note<NoBody> CORE_APPLICATION_DESTROYED{"RenderServer.CoreApplicationDestroyed"};
    static constexpr Note<NoBody> DATA_LOADED{"RenderServer.DataLoaded"};
    static constexpr Note<NoBody> LOAD_MANIFEST{"RenderServer.LoadManifest"};
    static constexpr Note<NoBody> MANIFEST_DATA_LOADED{"RenderServer.ManifestDataLoaded"};
    static constexpr Note<NoBody> LOAD_ALL_MODELS{"RenderServer.LoadAllModels"};
    static constexpr Note<QString> REQUEST_LOAD_MODEL{"RenderServer.RequestLoadModel"};
    static constexpr Note<QStringList> LOADED_MODELS_UPDATED{"RenderServer.LoadedModelsUpdated"};
    // ViewControllerMediator drops this while the view is switched off or its interaction mode is
    // None.
    static constexpr Note<bool> SET_CAMERA_INTERACTION{"RenderServer.SetCameraInteraction"};
    static constexpr Note<NoBody> REQUEST_SET_CAMERA_PRESET{"RenderServer.RequestSetCameraPreset"};
    // The body is a pointer-like pose that may be empty. ViewControllerMediator ignores an empty
    // one, and ignores the note while the view is off.
    static constexpr Note<Bikes::View::Components::Cameras::CameraPose> SET_CAMERA_TRANSFORM{
        "RenderServer.SetCameraTransform"};
    static constexpr Note<Model::VO::RequestModelUpdateVO> REQUEST_UPDATE_BIKE{"RenderServer.RequestUpdateBike"};
    /// Whether the bike is shown.
    static constexpr Note<bool> UPDATED_BIKE_CONFIGURATION{"RenderServer.UpdatedBikeConfig"};
    static constexpr Note<QString> LOG_ERROR{"RenderServer.LogError"};
    static constexpr Note<QString> LOG_INFO{"RenderServer.LogInfo"};
    static constexpr Note<QString> LOG_DEBUG{"RenderServer.LogDebug"};
    static constexpr Note<QString> LOG_WARNING{"RenderServer.LogWarning"};
    static constexpr Note<bool> RENDER_SERVER_READY{"RenderServer.RenderServerReady"};
    static constexpr Note<Model::Enums::RenderError> RENDER_ERROR{"RenderServer.RenderError"};
    static constexpr Note<SocketErrorCode> RENDER_SERVER_ERROR{"RenderServer.RenderServerError"};
    // The body is a shared pointer, so whoever keeps it holds the same request object and keeps it
    // alive.
    static constexpr Note<RenderRequest> START_RENDER_REQUEST{"RenderServer.StartRenderRequest"};
    static constexpr Note<Model::Enums::RenderStatus> RENDER_STATUS_CHANGED{"RenderServer.RenderStatusChanged"};
    static constexpr Note<RenderRequest> ADD_RENDER_REQUEST{"RenderServer.AddRenderRequest"};
    static constexpr Note<NoBody> CANCEL_CURRENT_RENDER_REQUEST{"RenderServer.CancelCurrentRenderRequest"};
    static constexpr Note<RenderRequest> CANCEL_SPECIFIC_RENDER_REQUEST{"RenderServer.CancelSpecificRenderRequest"};
    static constexpr Note<NoBody> CANCEL_ALL_RENDER_REQUESTS{"RenderServer.CancelAllRenderRequests"};
    static constexpr Note<RenderRequest> RENDER_REQUEST_COMPLETE{"RenderServer.RenderRequestComplete"};
};

} // namespace Orvex::RenderServer::Controller::Notes
