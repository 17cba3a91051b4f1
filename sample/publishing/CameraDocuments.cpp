/*
 * Builds three JSON documents of camera poses: features for each model, technology close-ups with
 * their texts, and views around the bike. Every pose goes through WithPose, which turns a
 * viewpoint into position, angles and field of view and adds them to an entry that says what the
 * pose is for.
 */
#include "sample/publishing/CameraDocuments.h"

#include "sample/publishing/JsonList.h"
#include "sample/range/PitchAndYaw.h"
#include "sample/range/Wording.h"

namespace Orvex::Sample {
namespace {

/// A close-up's text stands on the left, so its camera turns left by this share of its field of view.
constexpr float ROOM_FOR_TEXT = 0.25f;

// Rounds to three decimals: 1.23456 becomes 1235 and then 1.235. The result is a double because a
// float would show its extra digits when written as JSON.
double Rounded(float aValue) {
    return std::round(aValue * 1000.0) / 1000;
}

Json WithPose(Json aEntry, const Viewpoint& aView, float aTurnLeft) {
    const glm::vec2 angles = PitchAndYaw(aView);
    // Turning left lowers the yaw: with a field of view of 40 and a share of 0.25, a yaw of 30
    // becomes 20. Nothing wraps the result, so a yaw of 5 becomes -5.
    aEntry.update({{"xpos", Rounded(aView.Eye.x)},
                   {"ypos", Rounded(aView.Eye.y)},
                   {"zpos", Rounded(aView.Eye.z)},
                   {"xrot", Rounded(angles.x)},
                   {"yrot", Rounded(angles.y - aTurnLeft * aView.FieldOfView)},
                   {"zrot", 0},
                   {"fov", Rounded(aView.FieldOfView)}});
    return aEntry;
}

Json AllVariantIds() {
    Json ids = Json::array();
    for (const Model& model : Models()) {
        for (const Variant& variant : model.Variants)
            ids.push_back(variant.Id);
    }
    return ids;
}

} // namespace

Json FeatureCamerasDocument() {
    Json poses = Json::array();
    for (const Model& model : Models()) {
        for (const Feature& feature : Features()) {
            // A feature's camera name recurs for every model, so the variant ids tell which model
            // a pose belongs to.
            const Json entry = {{"camera", feature.Name}, {"variantids", JsonList(model.Variants, &Variant::Id)}};
            poses.push_back(WithPose(entry, ViewOf(model.Style, feature.Point), ROOM_FOR_TEXT));
        }
    }
    return {{"usps", poses}};
}

Json ExhibitsDocument() {
    Json closeUps = Json::array();
    QStringList textKeys;
    for (const Exhibit& exhibit : Exhibits()) {
        // The close-up carries text keys, not texts: an exhibit named "Wheel" would give
        // "wheel.title" and "wheel.text". The same keys are collected for the texts below, so both
        // lists use identical spelling.
        const QString title = exhibit.Name.toLower() + ".title";
        const QString description = exhibit.Name.toLower() + ".text";
        const Json entry = {{"title", title},
                            {"description", description},
                            {"animation", TechnologyPart(exhibit.Subject)},
                            {"camera", exhibit.Name},
                            {"variantids", AllVariantIds()}};
        closeUps.push_back(WithPose(entry, ViewOf(exhibit.Subject), ROOM_FOR_TEXT));
        textKeys << title << description;
    }
    Json texts = Json::array();
    // Each key is written once per market: two exhibits and three markets give 4 keys and 12
    // texts.
    for (const Market& market : Markets()) {
        const Wording wording(market);
        for (const QString& key : textKeys)
            texts.push_back({{"key", key}, {"value", wording.Text(key)}, {"locales", QStringList{market.Locale}}});
    }
    return {{"features", closeUps}, {"featureCopy", texts}};
}

Json CameraPresetsDocument() {
    constexpr glm::vec3 CENTRE(0, 0.65f, 0);
    constexpr float DISTANCE = 3.5f;
    Json presets = Json::array();
    // Stops before 360, which would repeat the view of 0, and so gives eight presets from 0 to
    // 315.
    for (int yaw = 0; yaw < 360; yaw += 45) {
        const float angle = glm::radians(float(yaw));
        // The eye is set back from the centre against the direction of view. Yaw 0 puts it at (0,
        // 0.65, -3.5) looking along +z, yaw 90 at (-3.5, 0.65, 0) looking along +x. Eye and centre
        // share one height, so the view is level.
        const glm::vec3 eye = CENTRE - DISTANCE * glm::vec3(std::sin(angle), 0, std::cos(angle));
        presets.push_back(WithPose({{"preset", QString::number(yaw)}}, {eye, CENTRE, 35}, 0));
    }
    return {{"cameradata", presets}};
}

} // namespace Orvex::Sample
