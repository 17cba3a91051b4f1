/*
 * Keeps at most one bike instance, with the shadow plane switched to match. The AddModel overloads
 * for a name and for a bundle start a task in _Loads, which waits, makes the node and hands it to
 * the third overload, where it is installed. OnModelLoaded follows, and UpdateBike can then choose
 * the parts. ClearModel stops the tasks before it destroys the instance, so that a waiting load
 * cannot install its model afterwards.
 */
#include "showroom/model/ModelController.h"

#include "baselib/logging/DebugLogger.h"
#include "platform/math/Rotation.h"
#include "platform/render/ContactShadow.h"
#include "platform/scene/Scene.h"

namespace Orvex::Bikes::View::Components {

using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

constexpr char CONTAINER_NAME[] = "BikeModelPrefab";

} // namespace

ModelController* ModelController::Create() {
    return SceneObject::Create("ModelController")->AddComponent<ModelController>();
}

Node3D* ModelController::ModelContainer() {
    if (_ModelContainer && !_ModelContainer->IsDestroyed())
        return _ModelContainer;
    auto* holder = Scene::Find<Node3D>("Bike");
    if (!holder)
        return nullptr;
    _ModelContainer = Scene::Find<Node3D>(CONTAINER_NAME);
    if (!_ModelContainer)
        _ModelContainer = SceneObject::Create<Node3D>(CONTAINER_NAME);
    // Read before the change of parent and written back after it, so the container keeps its
    // place; rotation and scale start afresh.
    const Vector3 position = _ModelContainer->Position();
    _ModelContainer->SetParent(holder);
    _ModelContainer->SetPosition(position);
    _ModelContainer->SetRotation(NO_ROTATION);
    _ModelContainer->SetLocalScale(Vector3(1));
    return _ModelContainer;
}

bool ModelController::UpdateBike(const QString& aModel, const QStringList& aParts) {
    if (!_BikeInstance) {
        qWarning("No BikeInstance defined");
        return false;
    }
    _CurrentModel = aModel;
    // The name serves as a key: AddModel compares it to turn away a second copy, and GetBikeByName
    // searches by it.
    _BikeInstance->SetName(aModel);
    _BikeInstance->SetLayerWithDescendants(Layer::Bike);
    return ShowParts(_BikeInstance->Children(), aParts);
}

bool ModelController::ShowParts(const std::vector<SceneObject*>& aParts, const QStringList& aNames) {
    // Names must match exactly, letter case included. An empty list switches every part off and
    // gives false.
    bool isAnyOn = false;
    for (SceneObject* part : aParts) {
        const bool isNamed = aNames.contains(part->Name());
        part->SetActive(isNamed);
        isAnyOn = isAnyOn || isNamed;
    }
    return isAnyOn;
}

void ModelController::AddModel(const QString& aModelName) {
    // The bundle of an earlier load is not dropped here, so ClearModel has to come first if
    // CurrentBundle is to be null for the packed copy.
    _Loads.Start(LoadFromResources(aModelName));
}

void ModelController::AddModel(std::shared_ptr<AssetBundle> aBundle) {
    _CurrentBundle = aBundle;
    _Loads.Start(LoadFromBundle(std::move(aBundle)));
}

void ModelController::AddModel(Node3D* aInstance) {
    // This test must come before the one for equal names, which would destroy the installed
    // instance as its own duplicate.
    if (aInstance == _BikeInstance)
        return;
    if (_BikeInstance && _BikeInstance->Name() == aInstance->Name())
        return aInstance->Destroy();
    DestroyInstance();
    _BikeInstance = aInstance;
    aInstance->SetActive(true);
    aInstance->SetParent(ModelContainer());
    aInstance->SetLocalRotation(NO_ROTATION);
    UpdateShadowPlane();
}

void ModelController::ClearModel() {
    _Loads.StopAll();
    DestroyInstance();
    _CurrentBundle.reset();
    UpdateShadowPlane();
}

void ModelController::Show() {
    Object()->SetActive(true);
    if (Node3D* container = ModelContainer())
        container->SetActive(true);
    UpdateShadowPlane();
}

void ModelController::Hide() {
    if (Node3D* container = ModelContainer())
        container->SetActive(false);
    // UpdateShadowPlane reads this flag, so the object is switched first; the other way round, the
    // shadow would stay behind without its bike.
    Object()->SetActive(false);
    UpdateShadowPlane();
}

void ModelController::SetShadowPlaneRenderQueue(int aQueue) const {
    if (const auto* shadow = _ShadowPlane ? _ShadowPlane->GetComponent<ContactShadow>() : nullptr)
        shadow->Material().SetRenderQueue(aQueue);
}

// Searches the container's direct children, so an instance that Setparent has moved elsewhere is
// not found.
SceneObject* ModelController::GetBikeByName(const QString& aModel) {
    if (const Node3D* container = ModelContainer())
        for (SceneObject* bike : container->Children())
            if (bike->Name().compare(aModel, Qt::CaseInsensitive) == 0)
                return bike;
    return nullptr;
}

void ModelController::Setparent(SceneObject* aParent) const {
    if (!_BikeInstance)
        return;
    _BikeInstance->SetParent(aParent);
    _BikeInstance->SetLocalPosition(Vector3(0));
    _BikeInstance->SetLocalScale(Vector3(1));
    for (MeshRenderer* renderer : _BikeInstance->GetComponentsInChildren<MeshRenderer>())
        if (renderer->Object()->IsActiveInHierarchy())
            renderer->SetEnabled(true);
}

void ModelController::OnEnable() {
    // Looked for at each enabling until it is found. Without it, the shadow methods do nothing.
    if (!_ShadowPlane)
        _ShadowPlane = Scene::Find("Morvane_baseplane");
}

Task ModelController::LoadFromBundle(std::shared_ptr<AssetBundle> aBundle) {
    DebugLogger::Log("LoadFromBundle -> " + aBundle->Name());
    if (_EnabledWaitLoading)
        co_await Seconds(1);
    else
        co_await EndOfFrame();
    _CurrentModel = aBundle->Name();
    AddModel(aBundle->Instantiate(aBundle->Name(), nullptr));
    OnModelLoaded();
}

Task ModelController::LoadFromResources(QString aModelName) {
    DebugLogger::Log("LoadFromResources -> " + aModelName);
    // The opening is under way during the wait below, so the two overlap: a copy read in 0.3
    // seconds goes on after one second, a copy read in three goes on after three. OnModelLoaded
    // comes a second later still.
    const auto packed = AssetBundle::Open(":/Models/" + aModelName + ".glb");
    const std::function<bool()> isRead = [packed] { return !packed.IsPending(); };
    packed.Catch([] {}); // Most models are not packed.
    co_await Seconds(1);
    co_await Until(isRead);
    if (packed.IsResolved()) {
        Node3D* instance = packed.Value()->Instantiate(aModelName, nullptr);
        // AddModel makes the instance active, and a second passes before OnModelLoaded. Without
        // this step all the parts would show at once in the meantime.
        ShowParts(instance->Children(), {});
        _CurrentModel = aModelName;
        AddModel(instance);
    }
    co_await Seconds(1);
    OnModelLoaded();
}

void ModelController::DestroyInstance() {
    // The pointer is emptied along with the destruction, so the UpdateShadowPlane that follows
    // counts no bike.
    if (Node3D* instance = std::exchange(_BikeInstance, nullptr))
        instance->Destroy();
}

void ModelController::UpdateShadowPlane() const {
    if (_ShadowPlane)
        _ShadowPlane->SetActive(_BikeInstance && Object()->IsActive());
}

} // namespace Orvex::Bikes::View::Components
