/*
 * Gives each notification of the review tool a constant that ties its name to the type of its
 * body. A sender passes the constant together with the body; a receiver compares the
 * notification's name with it and then reads the body through the same constant, so both ends
 * agree on the type. Sessions, session items and annotations travel as shared pointers to const,
 * so receivers share one object and cannot change it through the pointer.
 */
#pragma once

#include "core/camera/CameraTransform.h"
#include "platform/mvc/Note.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace Orvex::ReviewTool::Model::Enums {
// A scoped enum declared without an underlying type uses int, so these can be passed by value from
// here on. A definition that names another type would no longer match.
enum class ApplicationState;
enum class LoginState;
enum class MenuState;
} // namespace Orvex::ReviewTool::Model::Enums
namespace Orvex::ReviewTool::Model::VO {
// The constants below can name these types while they are incomplete; code that builds or reads
// such a body needs the full definition.
struct AnnotationVO;
struct AssignUserParams;
struct DialogVO;
class Session;
class SessionItem;
struct SessionItemStatusVO;
struct UserVO;
} // namespace Orvex::ReviewTool::Model::VO

namespace Orvex::ReviewTool::Controller::Notes {

using AnnotationPtr = std::shared_ptr<const Model::VO::AnnotationVO>;
using SessionPtr = std::shared_ptr<const Model::VO::Session>;
using SessionItemPtr = std::shared_ptr<const Model::VO::SessionItem>;

/// The review tool's notifications, each with its body.
struct ReviewToolNotes {
    // A request: SetApplicationStateCommand hands the body to ApplicationProxy, which answers with
    // APPLICATION_STATE_CHANGED only if the state differs.
    static constexpr Note<Model::Enums::ApplicationState> SET_APPLICATION_STATE{"ReviewTool.SetApplicationState"};
    // Sent once the proxy already holds the new state; BaseMediator shows and hides views on it.
    static constexpr Note<Model::Enums::ApplicationState> APPLICATION_STATE_CHANGED{
        "ReviewTool.ApplicationStateChanged"};
    // Not sent when the menu is set to the state it already has.
    static constexpr Note<Model::Enums::MenuState> MENU_STATE_CHANGED{"ReviewTool.MenuStateChanged"};
    // Sent by ApplicationStartedCommand one frame after the start, once the activity indicator has
    // been asked for.
    static constexpr Note<NoBody> REQUEST_LOAD_DATA{"ReviewTool.RequestLoadData"};
    // Sent by DataLoadedCommand before it asks for the indicator to be hidden and the login to be
    // checked.
    static constexpr Note<NoBody> DATA_LOADED{"ReviewTool.DataLoaded"};

    static constexpr Note<NoBody> CHECK_LOGIN_STATUS{"ReviewTool.CheckLoginStatus"};
    static constexpr Note<Model::VO::UserVO> LOG_IN_USER{"ReviewTool.LogInUser"};
    static constexpr Note<NoBody> LOG_OUT_USER{"ReviewTool.LogOutUser"};
    static constexpr Note<Model::Enums::LoginState> LOGIN_STATUS_CHANGED{"ReviewTool.LoginStatusChanged"};
    // The body may hold no user, unlike that of LOG_IN_USER, so a receiver has to check before
    // reading it.
    static constexpr Note<Optional<Model::VO::UserVO>> USER_CHANGED{"ReviewTool.UserChanged"};
    static constexpr Note<Optional<Model::VO::UserVO>> SAVE_LOGIN_DATA{"ReviewTool.SaveLoginData"};

    static constexpr Note<std::vector<Model::VO::UserVO>> USER_LIST_CHANGED{"ReviewTool.UserListChanged"};
    static constexpr Note<std::vector<SessionPtr>> SESSION_LIST_CHANGED{"ReviewTool.SessionListChanged"};
    // The text after the dot starts with a small letter here, so match it through the constant and
    // not through a retyped string.
    static constexpr Note<Model::VO::AssignUserParams> REQUEST_ASSIGN_USER_TO_SESSION{
        "ReviewTool.requestAssignUserToSession"};
    /// Null for none.
    static constexpr Note<SessionPtr> SESSION_USER_ASSIGNED{"ReviewTool.SessionUserAssigned"};

    // ModelControllerMediator also listens to this one, to clear the bike of the session before.
    static constexpr Note<QString> REQUEST_SELECT_SESSION{"ReviewTool.RequestSelectSession"};
    static constexpr Note<SessionPtr> SELECTED_SESSION_CHANGED{"ReviewTool.SelectedSessionChanged"};
    static constexpr Note<SessionPtr> SELECTED_SESSION_UPDATED{"ReviewTool.SelectedSessionUpdated"};
    static constexpr Note<QString> SELECTED_SESSION_STATUS_CHANGED{"ReviewTool.SelectedSessionStatusChanged"};
    // The body is the name of the asset bundle to load.
    static constexpr Note<QString> REQUEST_UPDATE_BIKE{"ReviewTool.RequestUpdateBike"};
    // Follows PREFAB_READY when the loaded model has a bike instance, and is sent without it when
    // there is none.
    static constexpr Note<NoBody> BIKE_MODEL_LOADED{"ReviewTool.BikeModelLoaded"};
    static constexpr Note<NoBody> ANNOTATION_LIST_UPDATED{"ReviewTool.AnnotationListUpdated"};

    static constexpr Note<SessionItemPtr> REQUEST_SELECT_SESSION_ITEM{"ReviewTool.RequestSelectSessionItem"};
    static constexpr Note<SessionItemPtr> SELECTED_SESSION_ITEM_CHANGED{"ReviewTool.SelectedSessionItemChanged"};
    static constexpr Note<SessionItemPtr> SELECTED_SESSION_ITEM_UPDATED{"ReviewTool.SelectedSessionItemUpdated"};
    // Applied to the current model; with no model loaded it is dropped with a warning.
    static constexpr Note<QStringList> UPDATE_BIKE_CONFIG{"ReviewTool.UpdateBikeConfig"};
    static constexpr Note<int> SET_SCENE_BACKGROUND{"ReviewTool.SetSceneBackground"};
    static constexpr Note<Vector2> APPLY_SCENE_IMAGE_OFFSET{"ReviewTool.ApplySceneImageOffset"};
    static constexpr Note<QString> REQUEST_SET_CAMERA_PRESET{"ReviewTool.RequestSetCameraPreset"};
    // The pose is a shared pointer. ViewControllerMediator ignores a null one, and any pose that
    // arrives while its view is inactive.
    static constexpr Note<Bikes::View::Components::Cameras::CameraPose> SET_CAMERA_TRANSFORM{
        "ReviewTool.SetCameraTransform"};
    // Has no effect while the view is inactive or its interaction mode is None.
    static constexpr Note<bool> SET_CAMERA_INTERACTION{"ReviewTool.SetCameraInteraction"};

    static constexpr Note<SessionItemPtr> REQUEST_APPROVE_SESSION_ITEM{"ReviewTool.RequestApproveSessionItem"};
    static constexpr Note<SessionItemPtr> SHOW_ANNOTATIONS_DIALOG{"ReviewTool.ShowAnnotationsDialog"};
    static constexpr Note<AnnotationPtr> REQUEST_ADD_ANNOTATION{"ReviewTool.RequestAddAnnotation"};
    static constexpr Note<Model::VO::SessionItemStatusVO> REQUEST_SAVE_SESSION_ITEM_STATUS{
        "ReviewTool.RequestSaveSessionItemStatus"};
    // The body may be empty, unlike that of the save request above, so check it before use.
    static constexpr Note<std::optional<Model::VO::SessionItemStatusVO>> SESSION_ITEM_STATUS_CREATED{
        "ReviewTool.SessionItemStatusCreated"};
    static constexpr Note<AnnotationPtr> ANNOTATION_CREATED{"ReviewTool.AnnotationCreated"};
    static constexpr Note<NoBody> SESSION_ITEM_UPDATED{"ReviewTool.SessionItemUpdated"};
    static constexpr Note<SessionPtr> REQUEST_SESSION_FINISH{"ReviewTool.RequestSessionFinish"};
    static constexpr Note<NoBody> SESSION_FINISHED{"ReviewTool.SessionFinished"};

    static constexpr Note<Model::VO::DialogVO> SHOW_DIALOG{"ReviewTool.ShowDialog"};
    static constexpr Note<QString> REVIEW_MANAGER_API_ERROR{"ReviewTool.ReviewManagerAPIError"};
    static constexpr Note<QString> REVIEW_MANAGER_ACCESS_DENIED{"ReviewTool.ReviewManagerAccessDenied"};
};

} // namespace Orvex::ReviewTool::Controller::Notes
