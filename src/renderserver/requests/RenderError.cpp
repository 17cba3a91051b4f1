/*
 * Looks up the name and the message of a render error in one table, which is indexed by the enum's
 * value.
 */
#include "renderserver/requests/RenderError.h"

#include <algorithm>
#include <array>

namespace Orvex::RenderServer::Model::Enums {

namespace {

struct Description {
    const char* Name;
    const char* Text;
};

// One row for each RenderError, in the same order.
constexpr auto DESCRIPTIONS = std::to_array<Description>({
    {"MODEL_LOAD_ERROR", "Bike data is unknown"},
    {"SCENE_LOAD_ERROR", "Scene load error"},
    {"CAMERA_ERROR", "Camera data is unknown"},
    {"SCREENSHOT_GENERATION_ERROR", "Screenshot generation error"},
    {"SCREENSHOT_TRANSFER_ERROR", "Screenshot transfer error"},
    {"SCREENSHOT_WRITE_ERROR", "Screenshot transfer error"},
    {"MODEL_CONFIGURATION_ERROR", "Bike configuration data is unknown"},
    {"RENDER_REQUEST_VALIDATION_ERROR", "Requested data is invalid"},
    {"INTERNAL_ERROR", "Internal error"},
});

// A value beyond the table gets its last row: 12 is cut to 8, INTERNAL_ERROR. A negative value
// becomes huge as size_t and ends there too.
const Description& Describe(RenderError aError) {
    return DESCRIPTIONS[std::min(static_cast<size_t>(aError), DESCRIPTIONS.size() - 1)];
}

} // namespace

QString NameOf(RenderError aError) {
    return Describe(aError).Name;
}

QString MessageOf(RenderError aError) {
    return QString("Unable to render request: ") + Describe(aError).Text;
}

} // namespace Orvex::RenderServer::Model::Enums
