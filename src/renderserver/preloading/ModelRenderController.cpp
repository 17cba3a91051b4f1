/*
 * Caches bike models in the scene and shows one of them on request. AddModel stores a model,
 * switched off, under the current bundle's name; UpdateBike looks it up by that name, and
 * ShowAlone switches its parts and the other models. Both sides share _Models, in which no bundle
 * name occurs twice.
 */
#include "renderserver/preloading/ModelRenderController.h"

#include "platform/math/Rotation.h"

namespace Orvex::RenderServer::View::Components {

QStringList ModelRenderController::GetCachedBundleNames() const {
    QStringList names;
    for (const ModelRenderVO& model : _Models)
        names.append(model.BundleName);
    return names;
}

bool ModelRenderController::UpdateBike(const QString& aBundleName, const QStringList& aParts) {
    const auto shown = std::ranges::find(_Models, aBundleName, &ModelRenderVO::BundleName);
    if (shown == _Models.end())
        qWarning().noquote() << "model not cached: " + aBundleName;
    // The first test keeps the end iterator from being dereferenced. OnModeReady hears of a
    // failure as well as of a success.
    const bool isShown = shown != _Models.end() && ShowAlone(*shown, aParts);
    if (OnModeReady)
        OnModeReady(isShown);
    return isShown;
}

bool ModelRenderController::ShowAlone(const ModelRenderVO& aModel, const QStringList& aParts) {
    // A picture without any of the parts would show no bike at all.
    if (!ShowParts(aModel.PartObjects, aParts)) {
        qWarning().noquote() << "The model" << aModel.BundleName << "has none of the parts" << aParts.join(", ");
        return false;
    }
    _CurrentModel = aModel.ModelName;
    // Compares addresses, so aModel must be the element of _Models itself; with a copy, every
    // model would be switched off.
    for (const ModelRenderVO& model : _Models)
        model.ModelObject->SetActive(&model == &aModel);
    if (_ShadowPlane)
        _ShadowPlane->SetActive(true);
    return true;
}

void ModelRenderController::AddModel(Node3D* aBike) {
    if (!CanCacheCurrentBundle())
        return aBike->Destroy();
    aBike->SetParent(ModelContainer());
    aBike->SetLocalRotation(NO_ROTATION);
    aBike->SetLayerWithDescendants(Layer::Bike);
    // The children are listed once, so ShowAlone does not know of parts added to the bike later.
    _Models.push_back({_CurrentBundle->Name(), aBike->Name(), aBike, aBike->Children()});
    aBike->SetActive(false);
}

bool ModelRenderController::CanCacheCurrentBundle() const {
    if (!_CurrentBundle || _CurrentBundle->Name().isEmpty())
        qWarning("Bundle cannot be NULL!");
    else if (GetCachedBundleNames().contains(_CurrentBundle->Name()))
        qWarning().noquote() << "theBundleName already added: " + _CurrentBundle->Name();
    else
        return true;
    return false;
}

} // namespace Orvex::RenderServer::View::Components
