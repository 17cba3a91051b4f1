#pragma once

#include <QQuickRenderControl>
#include <QQuickWindow>

#include "platform/render/RenderTexture.h"
#include "platform/render/stage/StageProps.h"

namespace Orvex {

/// Draws shots with Qt Quick 3D, in a window that is never shown. It is made on first use and ends with the
/// application. Cameras are its only callers.
class Stage {
public:
    static Stage& Instance();

    Stage();
    ~Stage();

    void Draw(const Shot& aShot, RenderTexture& aTarget);

private:
    void Aim(const RenderTexture& aTarget);
    void SetUp(const Shot& aShot);

    QQuickRenderControl _Control;
    QQuickWindow _Window{&_Control};
    StageWorkshop _Workshop;
    StageProps _Props{_Workshop};
    std::uint64_t _TargetStorage = 0;
};

} // namespace Orvex
