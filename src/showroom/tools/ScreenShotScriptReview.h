#pragma once

#include "showroom/tools/ScreenShotScript.h"

namespace Orvex::DeveloperTools {

/// Shoots bikes from all round, into files named "<bike>_<number>.png". The bikes are the children of the bike root
/// from the second on; the first is their floor, where a ContactShadow is given each bike in turn.
class ScreenShotScriptReview : public Orvex::DeveloperTools::ScreenShotScript {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Node3D* bikeRoot MEMBER BikeRoot)
    Q_PROPERTY(bool singleBike MEMBER SingleBike)
    Q_PROPERTY(bool singleShot MEMBER SingleShot)
    Q_PROPERTY(bool turntable MEMBER Turntable)
    Q_PROPERTY(int turntableSteps MEMBER TurntableSteps)

public:
    QPointer<Node3D> BikeRoot;
    /// The name of the bike shot last.
    QString CurrentBike;
    /// Only the last bike that is switched on.
    bool SingleBike = false;
    /// One picture as the bike stands; wins over Turntable. With neither, eight fixed angles.
    bool SingleShot = false;
    bool Turntable = false;
    int TurntableSteps = 36;

protected:
    void Shoot() override;

private:
    std::vector<SceneObject*> Bikes() const;
    void ShootBike(SceneObject& aBike);
    void ShowOnly(SceneObject& aBike) const;
    std::vector<float> Angles() const;
    void TurnTo(float aYaw) const;
};

} // namespace Orvex::DeveloperTools
