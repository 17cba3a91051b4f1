#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Orvex {

/// Runs a fresh instance of each of its sub-commands, in the order added, with the same notification.
class MacroCommand : public SimpleCommand {
public:
    void Execute(const Notification& aNotification) final {
        InitializeMacroCommand();
        for (const auto& create : std::exchange(_SubCommands, {}))
            GetFacade().ExecuteCommand(*create(), aNotification);
    }

protected:
    virtual void InitializeMacroCommand() = 0;

    template <class Command>
    void AddSubCommand() {
        _SubCommands.push_back([] { return std::make_unique<Command>(); });
    }

private:
    std::vector<Facade::CommandFactory> _SubCommands;
};

} // namespace Orvex
