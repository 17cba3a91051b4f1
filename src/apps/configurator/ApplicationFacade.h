#pragma once

#include "platform/mvc/Facade.h"

namespace Orvex::Bikes {

class ApplicationBehaviour;

class ApplicationFacade : public Facade {
public:
    static constexpr Note<ApplicationBehaviour*> STARTUP{"Startup"};

    static ApplicationFacade& GetInstance();

    /// Registers everything and, a frame later, starts the first loads.
    void Startup(ApplicationBehaviour* aBehaviour);

    /// Has the screens lay themselves out for the screen's new size.
    void UpdateResizeChange();

protected:
    void InitializeController() override;
};

} // namespace Orvex::Bikes
