/*
 * Assembles the review tool's application in four steps when StartupCommand is executed.
 * Notification names are bound to commands first, then the proxies are registered, then the
 * mediators are given the components they find in the scene, and ApplicationStartedCommand comes
 * last. The facade is the only thing the steps share. After the start, the parts reach each other
 * by notification, and the bindings made here decide which command answers which name.
 */
#include "apps/review-tool/StartupCommand.h"

#include "core/FacadeBehaviour.h"
#include "core/camera/CameraDataProxy.h"
#include "core/loading/AssetBundlesProxy.h"
#include "core/loading/JSONProxy.h"
#include "core/loading/TexturesProxy.h"
#include "core/notes/OrvexCoreNotes.h"
#include "platform/scene/Scene.h"
#include "reviewtool/annotations/AnnotationMediator.h"
#include "reviewtool/annotations/AnnotationsProxy.h"
#include "reviewtool/annotations/RequestAddAnnotationCommand.h"
#include "reviewtool/client/ReviewManagementProxy.h"
#include "reviewtool/interface/DialogMediator.h"
#include "reviewtool/interface/HeaderMediator.h"
#include "reviewtool/interface/LoadingMediator.h"
#include "reviewtool/interface/TopMenuMediator.h"
#include "reviewtool/interface/UIBackgroundMediator.h"
#include "reviewtool/login/LoginMediator.h"
#include "reviewtool/login/UserCommands.h"
#include "reviewtool/opening/SelectSessionCommand.h"
#include "reviewtool/review/ReviewCommands.h"
#include "reviewtool/review/ReviewMediator.h"
#include "reviewtool/sessions/SessionCommands.h"
#include "reviewtool/sessions/SessionListMediator.h"
#include "reviewtool/shell/ShellCommands.h"
#include "reviewtool/view/ModelControllerMediator.h"
#include "reviewtool/view/SceneImageMediator.h"
#include "reviewtool/view/ViewControllerMediator.h"
#include "screens/browse/loading/ActivityIndicatorMediator.h"
#include "screens/browse/loading/LoadingPanelMediator.h"
#include "screens/browse/loading/UIBlockerMediator.h"

namespace Orvex::ReviewTool::Controller::Commands {

using namespace User;
using namespace View::Components;
using namespace View::Mediators;
using Core::Controller::Notes::OrvexCoreNotes;
using Note = Notes::ReviewToolNotes;

namespace {

class PrepareControllerCommand : public SimpleCommand {
    void Execute(const Notification&) override {
        // Unlike the other commands that listen for loaded data, DataLoadedCommand is bound here
        // to a request, so it runs when something asks for the data.
        Map<DataLoadedCommand>({Note::REQUEST_LOAD_DATA});
        Map<SetApplicationStateCommand>({Note::SET_APPLICATION_STATE});
        Map<LogInCommand>({Note::LOG_IN_USER});
        Map<LogoutCommand>({Note::LOG_OUT_USER});
        // Saving the login data runs the same command as an explicit check.
        Map<CheckLoginStatus>({Note::CHECK_LOGIN_STATUS, Note::SAVE_LOGIN_DATA});
        Map<UserChangedCommand>({Note::USER_CHANGED});
        Map<LogInStatusChangedCommand>({Note::LOGIN_STATUS_CHANGED});
        Map<ReviewManagerAPIError>({Note::REVIEW_MANAGER_API_ERROR});
        // A selection can depend on loads that end later, so the command runs again when the asset
        // manifest or a bike model has loaded, besides the request itself and the two changes of
        // the selected session. It can therefore run several times for one selection.
        Map<SelectSessionCommand>({Note::REQUEST_SELECT_SESSION, Note::SELECTED_SESSION_CHANGED,
                                   Note::SELECTED_SESSION_UPDATED, OrvexCoreNotes::ASSET_MANIFEST_LOADED,
                                   Note::BIKE_MODEL_LOADED});
        // Here and in the bindings for saving a status and finishing a session, one command
        // receives both the request and the notification that follows from it. Such a command has
        // to tell the two names apart.
        Map<SelectSessionItemCommand>({Note::REQUEST_SELECT_SESSION_ITEM, Note::SELECTED_SESSION_ITEM_CHANGED});
        Map<SaveSessionItemStatusCommand>({Note::REQUEST_SAVE_SESSION_ITEM_STATUS, Note::SESSION_ITEM_STATUS_CREATED});
        Map<RequestAssignUserToSessionCommand>({Note::REQUEST_ASSIGN_USER_TO_SESSION});
        Map<SessionFinishCommand>({Note::REQUEST_SESSION_FINISH, Note::SESSION_FINISHED});
        Map<RequestAddAnnotationCommand>({Note::REQUEST_ADD_ANNOTATION});
        Map<RequestApproveSessionItemCommand>({Note::REQUEST_APPROVE_SESSION_ITEM});
        Map<RequestSetCameraPresetCommand>({Note::REQUEST_SET_CAMERA_PRESET});
    }

    // Registers the command once per name. A name belongs to a single command in the list above,
    // so look for an existing binding before adding one.
    template <class Command>
    void Map(const QStringList& aNames) {
        for (const QString& name : aNames)
            GetFacade().RegisterCommand<Command>(name);
    }
};

class PrepareModelCommand : public SimpleCommand {
    void Execute(const Notification& aNotification) override {
        Facade& facade = GetFacade();
        // The body under STARTUP is dereferenced to construct ApplicationProxy, so the sender of
        // STARTUP has to supply it.
        facade.RegisterProxy<Model::Proxies::ApplicationProxy>(*aNotification.Body(Core::FacadeBehaviour::STARTUP));
        facade.RegisterProxy<Core::Model::Proxies::CameraDataProxy>();
        facade.RegisterProxy<Core::Model::Proxies::Loading::JSONProxy>();
        facade.RegisterProxy<Core::Model::Proxies::Loading::AssetBundlesProxy>();
        facade.RegisterProxy<Core::Model::Proxies::Loading::TexturesProxy>();
        facade.RegisterProxy<Model::Proxies::ReviewManagementProxy>();
        facade.RegisterProxy<Model::Proxies::AnnotationsProxy>();
    }
};

class PrepareViewCommand : public SimpleCommand {
    void Execute(const Notification&) override {
        using namespace Bikes::View::Mediators;
        using Bikes::View::Components::BlockerView;
        using Bikes::View::Components::Loading::LoadingPanel;
        // The mediators are registered after the proxies, so a mediator that looks for a proxy
        // while it is being registered can find it.
        Facade& facade = GetFacade();
        facade.RegisterMediator<ViewControllerMediator>();
        facade.RegisterMediator<ModelControllerMediator>();
        // From here on, the components are looked up while the command runs. The scene must
        // already contain them, and a component created later is not picked up by these calls.
        facade.RegisterMediator<SceneImageMediator>(Scene::FindOfType<SceneImageContainer>());
        // Looked up once by name and type, and then given to two mediators, so that the activity
        // indicator and the loading panel work on the same object. Renaming "LoadingPanel" in the
        // scene breaks this lookup.
        auto* loadingPanel = Scene::Find<LoadingPanel>("LoadingPanel");
        // The indicator is found by name alone, with no component type, so the name in the scene
        // has to stay as it is.
        facade.RegisterMediator<ActivityIndicatorMediator>(Scene::Find("ActivityIndicator"), loadingPanel);
        facade.RegisterMediator<LoadingPanelMediator>(loadingPanel);
        // The remaining lookups go by type and not by name, so these objects may be renamed in the
        // scene. Two components of the same type would leave it to FindOfType which one is used.
        facade.RegisterMediator<UIBlockerMediator>(Scene::FindOfType<BlockerView>());
        facade.RegisterMediator<UIBackgroundMediator>(Scene::FindOfType<UIBackgroundComponent>());
        facade.RegisterMediator<LoginMediator>(Scene::FindOfType<LoginViewComponent>());
        facade.RegisterMediator<LoadingMediator>(Scene::FindOfType<LoadingViewComponent>());
        facade.RegisterMediator<SessionListMediator>(Scene::FindOfType<SessionListViewComponent>());
        facade.RegisterMediator<TopMenuMediator>(Scene::FindOfType<TopMenuViewComponent>());
        facade.RegisterMediator<ReviewMediator>(Scene::FindOfType<ReviewViewComponent>());
        facade.RegisterMediator<AnnotationMediator>(Scene::FindOfType<AnnotationViewComponent>());
        facade.RegisterMediator<DialogMediator>(Scene::FindOfType<DialogViewComponent>());
        facade.RegisterMediator<HeaderMediator>(Scene::FindOfType<HeaderViewComponent>());
    }
};

} // namespace

// The bindings come first so that a notification sent while proxies or mediators are being
// registered already finds its command. ApplicationStartedCommand stays last because it can then
// count on all three groups. A new preparation step belongs before it.
void StartupCommand::InitializeMacroCommand() {
    AddSubCommand<PrepareControllerCommand>();
    AddSubCommand<PrepareModelCommand>();
    AddSubCommand<PrepareViewCommand>();
    AddSubCommand<ApplicationStartedCommand>();
}

} // namespace Orvex::ReviewTool::Controller::Commands
