/*
 * Names the ways in which a render can fail and turns them into text.
 */
#pragma once

#include <QString>

namespace Orvex::RenderServer::Model::Enums {

// The values index the table in RenderError.cpp, so both must keep the same order.
enum class RenderError {
    MODEL_LOAD_ERROR,
    SCENE_LOAD_ERROR,
    CAMERA_ERROR,
    SCREENSHOT_GENERATION_ERROR,
    SCREENSHOT_TRANSFER_ERROR,
    SCREENSHOT_WRITE_ERROR,
    MODEL_CONFIGURATION_ERROR,
    RENDER_REQUEST_VALIDATION_ERROR,
    INTERNAL_ERROR
};

QString NameOf(RenderError aError);

/// What the service is told.
QString MessageOf(RenderError aError);

} // namespace Orvex::RenderServer::Model::Enums
