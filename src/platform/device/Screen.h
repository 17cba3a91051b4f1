#pragma once

#include "platform/async/Event.h"
#include "platform/math/Math.h"

class QQuickWindow;

namespace Orvex {

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, AutoRotation };

/// The device's screen, for which a desktop window stands in. Sizes are pixels; positions have their origin at the
/// bottom left, y up. The size is known also while there is no window.
namespace Screen {

int Width();
int Height();
Vector2 Size();
float Dpi();
void Resize(int aWidth, int aHeight);

/// How the screen is held now: never AutoRotation.
ScreenOrientation Orientation();

/// A fixed orientation reshapes the window. Under AutoRotation the window's shape decides, and Ctrl+R turns it.
void SetOrientation(ScreenOrientation aOrientation);

/// Turns the device by a quarter; without effect while the orientation is fixed.
void Turn();

/// True for one frame after each press of the back key, Escape.
bool IsBackPressed();

/// Raised with true when the window is minimised, with false when it returns.
Event<bool>& PauseChanged();

/// The window that shows the scene, made (hidden) on first use.
QQuickWindow& Window();

Vector2 FromWindow(QPointF aWindowPoint);
QPointF ToWindow(Vector2 aScreenPoint);

} // namespace Screen

} // namespace Orvex
