#pragma once

#include "baselib/animation/Easing.h"

#include <QString>

namespace Vosk::StageLib::Animation::EaseUtils {

/// The easing that a scene names. Only the sine, quint, expo and bounce curves have names; any other text gives `none`.
EaseFunction GetEaseByString(const QString& aEase);

} // namespace Vosk::StageLib::Animation::EaseUtils
