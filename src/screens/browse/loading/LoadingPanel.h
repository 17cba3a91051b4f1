#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/TextElement.h"

namespace Orvex::Bikes::View::Components::Loading {

/// The start-up screen with its percentage, and afterwards the veil behind the activity indicator. It sits on an image
/// element, its background, and is shown when the scene opens.
class LoadingPanel : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::ImageElement* renderItem MEMBER _RenderItem)
    Q_PROPERTY(QObject* renderItemMaterial MEMBER _RenderItemMaterial)
    Q_PROPERTY(Orvex::SceneObject* animatingLoadingBar MEMBER _AnimatingLoadingBar)
    Q_PROPERTY(Orvex::SceneObject* animatingLoadingBarBg MEMBER _AnimatingLoadingBarBg)
    Q_PROPERTY(Orvex::TextElement* progressLabel MEMBER _ProgressLabel)

public:
    void Show();

    /// Fades out or, with aWithSwipe, wipes a picture of the screen away.
    void Hide(bool aWithSwipe);

    /// Sets the fraction that the label counts towards.
    void SetProgress(float aFraction);
    void UpdateProgressLabel(int aProgress);

protected:
    void Start() override;

private:
    ImageElement& BgImage() const { return *GetComponent<ImageElement>(); }
    void SetBarActive(bool aIsActive);
    void DropCapture();

    Task AnimateIn();
    Task AnimateOut();
    Task AnimateOutSwipe();
    Task UpdateProgress();
    Task FadeProgress();

    ImageElement* _RenderItem = nullptr;
    QObject* _RenderItemMaterial = nullptr;
    SceneObject* _AnimatingLoadingBar = nullptr;
    SceneObject* _AnimatingLoadingBarBg = nullptr;
    TextElement* _ProgressLabel = nullptr;
    bool _IsVisible = true;
    int _DestProgress = 0;
    int _CurrentProgress = 0;
};

} // namespace Orvex::Bikes::View::Components::Loading
