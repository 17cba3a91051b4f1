#pragma once

/// The device's own busy indicator, which on a desktop is the mouse pointer.
namespace Orvex::BusyIndicator {

enum class Style { Small, Large };

/// Takes effect at the next Start.
void SetStyle(Style aStyle);
void Start();
void Stop();

} // namespace Orvex::BusyIndicator
