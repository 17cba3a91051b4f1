#pragma once

namespace Orvex::ReviewTool::Controller::Notes {

/// The review tool's notification names. Bodies are given where there is one.
struct ReviewToolNotes {
    static constexpr char NAME[] = "ReviewTool.";

    static constexpr char SET_APPLICATION_STATE[] = "ReviewTool.SetApplicationState";         ///< ApplicationState
    static constexpr char APPLICATION_STATE_CHANGED[] = "ReviewTool.ApplicationStateChanged"; ///< ApplicationState
    static constexpr char MENU_STATE_CHANGED[] = "ReviewTool.MenuStateChanged";               ///< MenuState
    static constexpr char REQUEST_LOAD_DATA[] = "ReviewTool.RequestLoadData";
    static constexpr char DATA_LOADED[] = "ReviewTool.DataLoaded";

    static constexpr char CHECK_LOGIN_STATUS[] = "ReviewTool.CheckLoginStatus";
    static constexpr char LOG_IN_USER[] = "ReviewTool.LogInUser"; ///< UserVO
    static constexpr char LOG_OUT_USER[] = "ReviewTool.LogOutUser";
    static constexpr char LOGIN_STATUS_CHANGED[] = "ReviewTool.LoginStatusChanged"; ///< LoginState
    static constexpr char USER_CHANGED[] = "ReviewTool.UserChanged";                ///< optional UserVO
    static constexpr char SAVE_LOGIN_DATA[] = "ReviewTool.SaveLoginData";           ///< optional UserVO

    static constexpr char USER_LIST_CHANGED[] = "ReviewTool.UserListChanged";       ///< vector<UserVO>
    static constexpr char SESSION_LIST_CHANGED[] = "ReviewTool.SessionListChanged"; ///< SessionList
    static constexpr char REQUEST_ASSIGN_USER_TO_SESSION[] =
        "ReviewTool.requestAssignUserToSession";                                      ///< AssignUserParams
    static constexpr char SESSION_USER_ASSIGNED[] = "ReviewTool.SessionUserAssigned"; ///< SessionPtr, null for none

    static constexpr char REQUEST_SELECT_SESSION[] = "ReviewTool.RequestSelectSession";                  ///< QString id
    static constexpr char SELECTED_SESSION_CHANGED[] = "ReviewTool.SelectedSessionChanged";              ///< SessionPtr
    static constexpr char SELECTED_SESSION_UPDATED[] = "ReviewTool.SelectedSessionUpdated";              ///< SessionPtr
    static constexpr char SELECTED_SESSION_STATUS_CHANGED[] = "ReviewTool.SelectedSessionStatusChanged"; ///< QString
    static constexpr char REQUEST_UPDATE_BIKE[] = "ReviewTool.RequestUpdateBike"; ///< QString bundle
    static constexpr char BIKE_MODEL_LOADED[] = "ReviewTool.BikeModelLoaded";
    static constexpr char ANNOTATION_LIST_UPDATED[] = "ReviewTool.AnnotationListUpdated";

    static constexpr char REQUEST_SELECT_SESSION_ITEM[] = "ReviewTool.RequestSelectSessionItem";     ///< SessionItemPtr
    static constexpr char SELECTED_SESSION_ITEM_CHANGED[] = "ReviewTool.SelectedSessionItemChanged"; ///< SessionItemPtr
    static constexpr char SELECTED_SESSION_ITEM_UPDATED[] = "ReviewTool.SelectedSessionItemUpdated"; ///< SessionItemPtr
    static constexpr char UPDATE_BIKE_CONFIG[] = "ReviewTool.UpdateBikeConfig";                      ///< QStringList
    static constexpr char SET_SCENE_BACKGROUND[] = "ReviewTool.SetSceneBackground";                  ///< int
    static constexpr char APPLY_SCENE_IMAGE_OFFSET[] = "ReviewTool.ApplySceneImageOffset";           ///< Vector2
    static constexpr char REQUEST_SET_CAMERA_PRESET[] = "ReviewTool.RequestSetCameraPreset";         ///< QString
    static constexpr char SET_CAMERA_TRANSFORM[] = "ReviewTool.SetCameraTransform";                  ///< CameraPose
    static constexpr char SET_CAMERA_INTERACTION[] = "ReviewTool.SetCameraInteraction";              ///< bool

    static constexpr char REQUEST_APPROVE_SESSION_ITEM[] = "ReviewTool.RequestApproveSessionItem"; ///< SessionItemPtr
    static constexpr char SHOW_ANNOTATIONS_DIALOG[] = "ReviewTool.ShowAnnotationsDialog";          ///< SessionItemPtr
    static constexpr char REQUEST_ADD_ANNOTATION[] = "ReviewTool.RequestAddAnnotation";            ///< AnnotationPtr
    static constexpr char REQUEST_SAVE_SESSION_ITEM_STATUS[] = "ReviewTool.RequestSaveSessionItemStatus"; ///< status
    static constexpr char SESSION_ITEM_STATUS_CREATED[] = "ReviewTool.SessionItemStatusCreated"; ///< optional status
    static constexpr char ANNOTATION_CREATED[] = "ReviewTool.AnnotationCreated";                 ///< AnnotationPtr
    static constexpr char SESSION_ITEM_UPDATED[] = "ReviewTool.SessionItemUpdated";
    static constexpr char REQUEST_SESSION_FINISH[] = "ReviewTool.RequestSessionFinish"; ///< SessionPtr
    static constexpr char SESSION_FINISHED[] = "ReviewTool.SessionFinished";

    static constexpr char SHOW_DIALOG[] = "ReviewTool.ShowDialog";                                 ///< DialogVO
    static constexpr char REVIEW_MANAGER_API_ERROR[] = "ReviewTool.ReviewManagerAPIError";         ///< QString
    static constexpr char REVIEW_MANAGER_ACCESS_DENIED[] = "ReviewTool.ReviewManagerAccessDenied"; ///< QString message
};

} // namespace Orvex::ReviewTool::Controller::Notes
