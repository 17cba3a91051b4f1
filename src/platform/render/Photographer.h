#pragma once

#include "platform/render/Camera.h"
#include "platform/render/ContactShadow.h"
#include "platform/render/bundle/AssetBundle.h"

namespace Orvex {

/// Takes still pictures of a bundle under the studio's light, outside any application's scene. It needs a Runtime but
/// no window and no running frame loop. It sees every mesh in the scene, so keep one at a time.
class Photographer {
public:
    /// A camera that looks at Target from Distance away. Angles are degrees; a positive pitch looks down.
    struct View {
        Vector3 Target{0, 0.65f, 0};
        float Pitch = 3.37f;
        float Yaw = -38;
        float Distance = 3.9f;
        float FieldOfView = 35;
    };

    explicit Photographer(const AssetBundle& aBundle);
    ~Photographer();
    Photographer(const Photographer&) = delete;
    Photographer& operator=(const Photographer&) = delete;

    Node3D& Model() const { return *_Model; }

    /// Shows exactly these top-level parts; at first all are shown.
    void ShowParts(const QStringList& aParts);
    void ShowShadow(bool aIsShown);

    /// Transparent behind the model.
    QImage Take(const View& aView, QSize aSize);

private:
    SceneObject* _Set;
    Node3D* _Model;
    Camera* _Camera;
    ContactShadow* _Shadow;
};

} // namespace Orvex
