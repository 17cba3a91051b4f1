/*
 * Builds the render server's application from four sub-commands that run one after another when
 * StartupCommand is executed. The first binds notification names to commands, the second registers
 * the proxies, the third connects mediators to the scene, and the last announces the start and
 * begins loading data. They share nothing but the facade, so each finds the work of the earlier
 * ones there. From then on, control passes through notifications, which the facade routes to the
 * commands bound here.
 */
#include "apps/render-server/StartupCommand.h"

#include "core/FacadeBehaviour.h"
#include "core/camera/CameraDataProxy.h"
#include "core/loading/JSONProxy.h"
#include "core/notes/OrvexBikesNotes.h"
#include "core/notes/OrvexCoreNotes.h"
#include "model/mapping/AssetMappingProxy.h"
#include "platform/scene/Scene.h"
#include "renderserver/link/ServerProxy.h"
#include "renderserver/preloading/DataLoadedCommand.h"
#include "renderserver/preloading/LoadModelsCommand.h"
#include "renderserver/preloading/ModelControllerMediator.h"
#include "renderserver/requests/RenderRequestCommand.h"
#include "renderserver/requests/RenderRequestErrorCommand.h"
#include "renderserver/requests/RenderRequestFlowCommand.h"
#include "renderserver/requests/RenderRequestProxy.h"
#include "renderserver/shell/Config.h"
#include "renderserver/shell/DestroyControllerCommand.h"
#include "renderserver/shell/ErrorLogProxy.h"
#include "renderserver/shell/RenderServerLogCommand.h"
#include "renderserver/shell/SetApplicationStateCommand.h"
#include "renderserver/view/SceneImageMediator.h"
#include "renderserver/view/ViewControllerMediator.h"

namespace Orvex::RenderServer::Controller::Commands::Prepare {

using namespace Model::Proxies;
using namespace Rendering;
using Bikes::Model::Proxies::AssetMappingProxy;
using Core::Controller::Notes::OrvexCoreNotes;
using Core::Model::Proxies::CameraDataProxy;
using Core::Model::Proxies::Loading::AssetBundlesProxy;
using Core::Model::Proxies::Loading::JSONProxy;
using Note = Notes::RenderServerNotes;

namespace {

class PrepareControllerCommand : public SimpleCommand {
    void Execute(const Notification&) override {
        Map<DataLoadedCommand>({OrvexCoreNotes::CAMERA_DATA_LOADED, OrvexCoreNotes::ASSET_MANIFEST_LOADED,
                                Bikes::Controller::Notes::OrvexBikesNotes::ASSET_MAPPING_LOADED});
        Map<SetApplicationStateCommand>({Note::SET_APPLICATION_STATE});
        Map<LoadModelsCommand>({Note::LOAD_ALL_MODELS, Note::LOADED_MODELS_UPDATED});
        Map<RenderRequestErrorCommand>({Note::RENDER_ERROR});
        // Adding, cancelling and completing requests all reach one command, together with the
        // server's readiness. Starting a request and the bike's changed configuration go to
        // RenderRequestFlowCommand instead.
        Map<RenderRequestCommand>({Note::RENDER_SERVER_READY, Note::ADD_RENDER_REQUEST,
                                   Note::CANCEL_CURRENT_RENDER_REQUEST, Note::CANCEL_SPECIFIC_RENDER_REQUEST,
                                   Note::CANCEL_ALL_RENDER_REQUESTS, Note::RENDER_REQUEST_COMPLETE});
        Map<RenderRequestFlowCommand>({Note::START_RENDER_REQUEST, Note::UPDATED_BIKE_CONFIGURATION});
        Map<DestroyControllerCommand>({Note::CORE_APPLICATION_DESTROYED});
        // RENDER_SERVER_ERROR is handled like the four log levels, whereas RENDER_ERROR has a
        // command of its own above.
        Map<RenderServerLogCommand>(
            {Note::LOG_DEBUG, Note::LOG_INFO, Note::LOG_WARNING, Note::LOG_ERROR, Note::RENDER_SERVER_ERROR});
    }

    // Binds one command type to several names. Each name stands under a single command in the list
    // above, so a new name should be added to the command that is to handle it and not to a second
    // one.
    template <class Command>
    void Map(const QStringList& aNames) {
        for (const QString& name : aNames)
            GetFacade().RegisterCommand<Command>(name);
    }
};

class PrepareModelCommand : public SimpleCommand {
    void Execute(const Notification& aNotification) override {
        Facade& facade = GetFacade();
        // The notification must carry a body under STARTUP, since the result is dereferenced here
        // to construct ApplicationProxy.
        facade.RegisterProxy<ApplicationProxy>(*aNotification.Body(Core::FacadeBehaviour::STARTUP));
        // Made outside the facade so that the expiry time is set before the proxy is registered.
        // After the move below, documents is null and must not be used.
        auto documents = std::make_unique<JSONProxy>();
        documents->SetCachedFilesExpireTime(0);
        facade.RegisterProxy(std::move(documents));
        facade.RegisterProxy<CameraDataProxy>();
        facade.RegisterProxy<AssetBundlesProxy>();
        facade.RegisterProxy<AssetMappingProxy>();
        facade.RegisterProxy<ErrorLogProxy>();
        facade.RegisterProxy<ServerProxy>();
        facade.RegisterProxy<WebSocketProxy>();
        facade.RegisterProxy<RenderRequestProxy>();
    }
};

class PrepareViewCommand : public SimpleCommand {
    void Execute(const Notification&) override {
        Facade& facade = GetFacade();
        facade.RegisterMediator<View::Mediators::ViewControllerMediator>();
        facade.RegisterMediator<View::Mediators::ModelControllerMediator>();
        // The image is looked up at this moment, so the scene has to contain it before STARTUP is
        // sent.
        facade.RegisterMediator<View::Mediators::SceneImageMediator>(
            Scene::FindOfType<Bikes::View::Components::SceneImage>());
    }
};

class ApplicationStartedCommand : public SimpleCommand {
    void Execute(const Notification&) override {
        SendNotification(Note::LOG_INFO,
                         "Render Server: " + Configuration::Config::RenderServerVersionString() + " - Started");
        // Sent before the loads begin, so that even a load that finishes at once reports after the
        // change to Startup.
        SendNotification(Note::SET_APPLICATION_STATE, Model::Enums::ApplicationState::Startup);
        RetrieveProxy<AssetBundlesProxy>()->LoadManifests();
        RetrieveProxy<AssetMappingProxy>()->LoadData();
        RetrieveProxy<CameraDataProxy>()->LoadData();
    }
};

} // namespace

// The order carries dependencies: the LOG_INFO sent by ApplicationStartedCommand needs the binding
// made by PrepareControllerCommand, and its RetrieveProxy calls need the proxies from
// PrepareModelCommand.
void StartupCommand::InitializeMacroCommand() {
    AddSubCommand<PrepareControllerCommand>();
    AddSubCommand<PrepareModelCommand>();
    AddSubCommand<PrepareViewCommand>();
    AddSubCommand<ApplicationStartedCommand>();
}

} // namespace Orvex::RenderServer::Controller::Commands::Prepare
