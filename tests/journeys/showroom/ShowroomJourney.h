#pragma once

#include "tests/journeys/support/ConfiguratorJourney.h"

#include "showroom/model/ModelControllerMediator.h"
#include "showroom/view/ViewControllerMediator.h"

namespace Orvex::Testing {

using Bikes::Model::Proxies::BikeProxy;

/// The configurator with a look at its 3D view and its model.
class ShowroomJourney : public ConfiguratorJourney {
protected:
    static auto& View() {
        using Bikes::View::Mediators::ViewControllerMediator;
        return *Bikes::ApplicationFacade::GetInstance().RetrieveMediator<ViewControllerMediator>()->ViewController();
    }

    static auto& Models() {
        using Bikes::View::Mediators::ModelControllerMediator;
        return *Bikes::ApplicationFacade::GetInstance().RetrieveMediator<ModelControllerMediator>()->ModelController();
    }

    static QStringList ShownParts() {
        QStringList parts;
        for (const SceneObject* part : Models().BikeInstance()->Children())
            if (part->IsActiveInHierarchy())
                parts.append(part->Name());
        return parts;
    }

    /// Where every node of the model is: it changes while an animation plays.
    static std::vector<Matrix4> Placements() {
        std::vector<Matrix4> all;
        for (const Node3D* node : Models().BikeInstance()->GetComponentsInChildren<Node3D>())
            all.push_back(node->LocalToWorldMatrix());
        return all;
    }

    /// Opens the default bike in a window of that size, and waits until all has come to rest.
    void EnterShowroom(int aWidth, int aHeight) {
        OpenBike();
        ShowWindow(aWidth, aHeight);
        Advance(3);
    }
};

} // namespace Orvex::Testing
