#pragma once

#include <QString>

namespace Orvex::Sample {

/// The maker's name is drawn by its red bar, rests, and fades into black.
void WriteSplashVideo(const QString& aFile);

} // namespace Orvex::Sample
