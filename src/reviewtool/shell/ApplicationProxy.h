#pragma once

#include "core/CoreBehaviour.h"
#include "platform/mvc/Proxy.h"
#include "reviewtool/shell/ApplicationState.h"
#include "reviewtool/shell/MenuState.h"

namespace Orvex::ReviewTool::Model::Proxies {

/// The screen that is up, the ones left before it, and the behaviour that the tool's tasks run on.
class ApplicationProxy : public Proxy {
public:
    static constexpr char NAME[] = "ApplicationProxy";

    explicit ApplicationProxy(Core::CoreBehaviour& aBehaviour) : Proxy(NAME), _Behaviour(aBehaviour) {}

    Core::CoreBehaviour& ApplicationBehaviour() const { return _Behaviour; }

    Enums::ApplicationState State() const { return _State; }
    /// A different state is announced once; the one left goes on the history.
    void SetState(Enums::ApplicationState aState);

    Enums::MenuState Menu() const { return _MenuState; }
    void SetMenu(Enums::MenuState aState);

    /// The newest state left that is not the current one; None before the first change.
    Enums::ApplicationState GetLastState() const;

    void StartTask(Task aTask) const { _Behaviour.StartTask(std::move(aTask)); }

private:
    Core::CoreBehaviour& _Behaviour;
    Enums::ApplicationState _State = Enums::ApplicationState::None;
    Enums::MenuState _MenuState = Enums::MenuState::Close;
    std::vector<Enums::ApplicationState> _History;
};

} // namespace Orvex::ReviewTool::Model::Proxies
