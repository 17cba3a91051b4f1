#pragma once

#include <vector>

namespace Orvex {

class Camera;

/// Decides when the running cameras draw. A frame in which one has something new to show only asks the window for a
/// repaint; they draw when that repaint comes, so frames that the window skips or cannot show cost nothing.
class DrawSchedule {
public:
    static DrawSchedule& Instance();

    void Add(Camera* aCamera);
    void Remove(Camera* aCamera);

    /// Brings every running camera's target up to date now, lowest depth first.
    void DrawChanged();

    /// Asks the window to show a changed texture, unless it is just about to.
    void RequestRepaint() const;

private:
    DrawSchedule();

    std::vector<Camera*> _Cameras;
    bool _IsRepainting = false;
};

} // namespace Orvex
