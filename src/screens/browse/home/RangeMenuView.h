#pragma once

#include "screens/browse/common/IconMenuView.h"
#include "screens/browse/common/ResizeListener.h"

namespace Orvex::Bikes::View::Components {

/// The home screen: one column of large buttons under the picture of a bike.
class RangeMenuView : public Orvex::Bikes::View::Components::IconMenuView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vosk::StageLib::UI::BaseFadeTransitionBehavior* logo MEMBER _Logo)

public:
    RangeMenuView() { _FadeEnabled = false; }

    void Populate() override;
    void Dispose() override;

    /// In pixels; a zero stands for the screen's own width or height.
    void Resize(float aScreenWidth, float aScreenHeight);

    /// The picture stays black until Show brightens it.
    void SetImage(const QImage& aTexture);

    void Show(float aDuration, float aStartDelay) override;
    void Hide(float aDuration, float aEndDelay) override;

protected:
    void OnEnable() override;
    void OnDisable() override { _ResizeListener.Stop(); }

private:
    ResizeListener _ResizeListener;
    /// Hidden with the rows and shown with them. Earlier it would stand beside the large logo of the start-up screen,
    /// which is still fading out when the home screen first comes.
    Vosk::StageLib::UI::BaseFadeTransitionBehavior* _Logo = nullptr;
};

} // namespace Orvex::Bikes::View::Components
