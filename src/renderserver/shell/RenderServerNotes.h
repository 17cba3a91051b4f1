#pragma once

namespace Orvex::RenderServer::Controller::Notes {

/// The render server's notification names, each with the type of its body.
struct RenderServerNotes {
    static constexpr char NAME[] = "RenderServer.";

    static constexpr char SET_APPLICATION_STATE[] = "RenderServer.SetApplicationState";         ///< ApplicationState
    static constexpr char APPLICATION_STATE_CHANGED[] = "RenderServer.ApplicationStateChanged"; ///< ApplicationState
    static constexpr char CORE_APPLICATION_DESTROYED[] = "RenderServer.CoreApplicationDestroyed";
    static constexpr char DATA_LOADED[] = "RenderServer.DataLoaded";
    static constexpr char LOAD_MANIFEST[] = "RenderServer.LoadManifest";
    static constexpr char MANIFEST_DATA_LOADED[] = "RenderServer.ManifestDataLoaded";
    static constexpr char LOAD_ALL_MODELS[] = "RenderServer.LoadAllModels";
    static constexpr char REQUEST_LOAD_MODEL[] = "RenderServer.RequestLoadModel";         ///< QString: bundle name
    static constexpr char LOADED_MODELS_UPDATED[] = "RenderServer.LoadedModelsUpdated";   ///< QStringList
    static constexpr char SET_CAMERA_INTERACTION[] = "RenderServer.SetCameraInteraction"; ///< bool
    static constexpr char REQUEST_SET_CAMERA_PRESET[] = "RenderServer.RequestSetCameraPreset";
    static constexpr char SET_CAMERA_TRANSFORM[] = "RenderServer.SetCameraTransform";      ///< CameraPose
    static constexpr char REQUEST_UPDATE_BIKE[] = "RenderServer.RequestUpdateBike";        ///< RequestModelUpdateVO
    static constexpr char UPDATED_BIKE_CONFIGURATION[] = "RenderServer.UpdatedBikeConfig"; ///< bool: it is shown
    static constexpr char LOG_ERROR[] = "RenderServer.LogError";                           ///< QString
    static constexpr char LOG_INFO[] = "RenderServer.LogInfo";                             ///< QString
    static constexpr char LOG_DEBUG[] = "RenderServer.LogDebug";                           ///< QString
    static constexpr char LOG_WARNING[] = "RenderServer.LogWarning";                       ///< QString
    static constexpr char RENDER_SERVER_READY[] = "RenderServer.RenderServerReady";        ///< bool
    static constexpr char RENDER_ERROR[] = "RenderServer.RenderError";                     ///< RenderError
    static constexpr char RENDER_SERVER_ERROR[] = "RenderServer.RenderServerError";        ///< SocketErrorCode
    static constexpr char START_RENDER_REQUEST[] = "RenderServer.StartRenderRequest";      ///< RenderRequest
    static constexpr char RENDER_STATUS_CHANGED[] = "RenderServer.RenderStatusChanged";    ///< RenderStatus
    static constexpr char ADD_RENDER_REQUEST[] = "RenderServer.AddRenderRequest";          ///< RenderRequest
    static constexpr char CANCEL_CURRENT_RENDER_REQUEST[] = "RenderServer.CancelCurrentRenderRequest";
    /// RenderRequest
    static constexpr char CANCEL_SPECIFIC_RENDER_REQUEST[] = "RenderServer.CancelSpecificRenderRequest";
    static constexpr char CANCEL_ALL_RENDER_REQUESTS[] = "RenderServer.CancelAllRenderRequests";
    static constexpr char RENDER_REQUEST_COMPLETE[] = "RenderServer.RenderRequestComplete"; ///< RenderRequest
};

} // namespace Orvex::RenderServer::Controller::Notes
