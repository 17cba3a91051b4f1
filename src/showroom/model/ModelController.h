#pragma once

#include "platform/render/Node3D.h"
#include "platform/render/bundle/AssetBundle.h"
#include "platform/scene/Behaviour.h"

namespace Orvex::Bikes::View::Components {

/// Holds the one bike model in the 3D scene: makes it from a bundle or a packed copy, switches its parts, and shows and
/// hides it with its shadow. A load goes on while the model is hidden, and ends with ClearModel.
class ModelController : public Behaviour {
public:
    /// A new object "ModelController" with its controller.
    static ModelController* Create();

    /// The model's parent, below the scene's "Bike"; null when there is no such object.
    Node3D* ModelContainer();
    Node3D* BikeInstance() const { return _BikeInstance; }

    /// The bundle's name after a load, the model's id after a part switch.
    const QString& CurrentModel() const { return _CurrentModel; }
    /// The bundle that the instance came from; null for a packed copy.
    const std::shared_ptr<AssetBundle>& CurrentBundle() const { return _CurrentBundle; }

    /// Names the instance after the model and shows exactly the listed top-level parts. False when none of them is
    /// there, or there is no instance: the model then shows nothing at all.
    virtual bool UpdateBike(const QString& aModel, const QStringList& aParts);

    /// Loads the copy packed into the application, with its parts off until UpdateBike.
    void AddModel(const QString& aModelName);
    void AddModel(std::shared_ptr<AssetBundle> aBundle);

    /// Installs an instance and takes it over. One with the name of the installed instance is destroyed instead.
    virtual void AddModel(Node3D* aInstance);

    void ClearModel();
    void Show();
    void Hide();
    void SetShadowPlaneRenderQueue(int aQueue) const;

    /// Ignores letter case.
    SceneObject* GetBikeByName(const QString& aModel);

    /// Moves the instance to the origin of another parent.
    void Setparent(SceneObject* aParent) const;

    /// A load has finished, with or without a model.
    Event<> OnModelLoaded;

protected:
    void OnEnable() override;

    /// Switches on exactly those of the parts that are named, and says whether there were any.
    static bool ShowParts(const std::vector<SceneObject*>& aParts, const QStringList& aNames);

    /// Whether a bundle's model is made a second later, when the screen has settled, or at the end of the frame.
    bool _EnabledWaitLoading = true;
    QString _CurrentModel;
    std::shared_ptr<AssetBundle> _CurrentBundle;
    QPointer<SceneObject> _ShadowPlane;

private:
    Task LoadFromBundle(std::shared_ptr<AssetBundle> aBundle);
    Task LoadFromResources(QString aModelName);
    void DestroyInstance();
    void UpdateShadowPlane() const;

    QPointer<Node3D> _ModelContainer;
    QPointer<Node3D> _BikeInstance;
    /// Not the behaviour's own tasks, which end when it is hidden.
    TaskRunner _Loads;
};

} // namespace Orvex::Bikes::View::Components
