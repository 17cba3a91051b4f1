#pragma once

#include "core/CoreBehaviour.h"
#include "platform/mvc/Proxy.h"
#include "renderserver/shell/ApplicationState.h"

namespace Orvex::RenderServer::Model::Proxies {

/// How far the server has come, and the behaviour that its waits run on.
class ApplicationProxy : public Proxy {
public:
    static constexpr char NAME[] = "ApplicationProxy";

    explicit ApplicationProxy(Core::CoreBehaviour& aBehaviour) : Proxy(NAME), _Behaviour(aBehaviour) {}

    Core::CoreBehaviour& ApplicationBehaviour() const { return _Behaviour; }

    Enums::ApplicationState State() const { return _State; }

    /// Logs and announces a change.
    void SetState(Enums::ApplicationState aState);

private:
    Core::CoreBehaviour& _Behaviour;
    Enums::ApplicationState _State = Enums::ApplicationState::None;
};

} // namespace Orvex::RenderServer::Model::Proxies
