/*
 * Captures bikes one after another, numbering the pictures of each from 0. Shoot picks the bikes;
 * ShootBike hides the others, refreshes the floor's shadow and then turns the root through the
 * angles, or takes one picture without turning. After a round the root is left at the resting yaw,
 * and the bike shot last stays the visible one.
 */
#include "showroom/tools/ScreenShotScriptReview.h"

#include "platform/math/Rotation.h"
#include "platform/render/ContactShadow.h"

namespace Orvex::DeveloperTools {

namespace {

constexpr float RESTING_YAW = 130;

} // namespace

void ScreenShotScriptReview::Shoot() {
    std::vector<SceneObject*> bikes = Bikes();
    if (SingleBike) {
        // Searched from the back, so of several active bikes the last is found; none leaves the
        // list empty.
        const auto shown = std::find_if(bikes.rbegin(), bikes.rend(), std::mem_fn(&SceneObject::IsActive));
        bikes = shown == bikes.rend() ? std::vector<SceneObject*>() : std::vector{*shown};
    }
    if (bikes.empty())
        qWarning("No bike to capture.");
    for (SceneObject* bike : bikes)
        ShootBike(*bike);
}

std::vector<SceneObject*> ScreenShotScriptReview::Bikes() const {
    std::vector<SceneObject*> bikes = BikeRoot ? BikeRoot->Children() : std::vector<SceneObject*>();
    if (!bikes.empty())
        bikes.erase(bikes.begin());
    return bikes;
}

void ScreenShotScriptReview::ShootBike(SceneObject& aBike) {
    CurrentBike = aBike.Name();
    ShowOnly(aBike);
    auto capture = [this, count = 0]() mutable { Capture(CurrentBike + "_" + QString::number(count++)); };
    if (SingleShot)
        return capture();
    for (const float yaw : Angles()) {
        TurnTo(yaw);
        capture();
    }
    TurnTo(RESTING_YAW);
}

void ScreenShotScriptReview::ShowOnly(SceneObject& aBike) const {
    for (SceneObject* bike : Bikes())
        bike->SetActive(bike == &aBike);
    auto* shadow = BikeRoot->Children().front()->GetComponent<ContactShadow>();
    if (!shadow)
        return;
    // The shadow is worked out in the world's axes, and then turns with the root.
    const Quaternion rotation = BikeRoot->LocalRotation();
    TurnTo(0);
    shadow->SetCaster(aBike.GetComponent<Node3D>());
    shadow->Refresh();
    // The former rotation is put back because a single shot takes the bike as it stands.
    BikeRoot->SetLocalRotation(rotation);
}

std::vector<float> ScreenShotScriptReview::Angles() const {
    if (!Turntable)
        return {RESTING_YAW, 90, 50, 0, 310, 270, 230, 180};
    std::vector<float> angles;
    // With 36 steps the yaws run 100, 110 and so on up to 450, which is 90 after a full turn; zero
    // steps give no pictures.
    for (int step = 1; step <= TurntableSteps; ++step)
        angles.push_back(360.0f / float(TurntableSteps) * float(step) + 90);
    return angles;
}

void ScreenShotScriptReview::TurnTo(float aYaw) const {
    BikeRoot->SetRotation(FromEuler({0, aYaw, 0}));
}

} // namespace Orvex::DeveloperTools
