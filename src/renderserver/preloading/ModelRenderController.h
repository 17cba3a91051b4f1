#pragma once

#include "showroom/model/ModelController.h"

namespace Orvex::RenderServer::View::Components {

/// Keeps every model in the scene, switched off, so that a request only has to switch objects on.
class ModelRenderController : public Bikes::View::Components::ModelController {
public:
    ModelRenderController() { _EnabledWaitLoading = false; }

    /// Told after UpdateBike whether the configuration is shown.
    std::function<void(bool aIsReady)> OnModeReady;

    /// In the order in which they were cached.
    QStringList GetCachedBundleNames() const;

    /// Shows that bundle's model alone, with exactly those parts, unless it has none of them.
    bool UpdateBike(const QString& aBundleName, const QStringList& aParts) override;

    /// Caches the model under the current bundle's name, or destroys it.
    void AddModel(Node3D* aBike) override;
    using ModelController::AddModel;

private:
    struct ModelRenderVO {
        QString BundleName;
        QString ModelName;
        Node3D* ModelObject;
        std::vector<SceneObject*> PartObjects;
    };

    bool CanCacheCurrentBundle() const;
    bool ShowAlone(const ModelRenderVO& aModel, const QStringList& aParts);

    std::vector<ModelRenderVO> _Models;
};

} // namespace Orvex::RenderServer::View::Components
