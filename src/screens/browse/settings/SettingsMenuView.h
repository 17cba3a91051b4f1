#pragma once

#include "screens/browse/common/IconMenuView.h"
#include "screens/browse/common/ResizeListener.h"

namespace Orvex::Bikes::View::Components {

/// The settings screen: a grid of icon buttons and the version line.
class SettingsMenuView : public Orvex::Bikes::View::Components::IconMenuView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* headerText MEMBER HeaderText)
    Q_PROPERTY(Orvex::TextElement* versionText MEMBER VersionText)

public:
    /// Both are optional.
    TextElement* HeaderText = nullptr;
    TextElement* VersionText = nullptr;

    void Show(float aDuration, float aStartDelay) override;
    void Hide(float aDuration, float aEndDelay) override;

protected:
    void OnEnable() override;
    void OnDisable() override { _ResizeListener.Stop(); }

private:
    ResizeListener _ResizeListener;
};

} // namespace Orvex::Bikes::View::Components
