#pragma once

#include "baselib/ui/FadeButton.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/TextElement.h"

#include <QQmlComponent>

namespace Orvex::Bikes::View::Components {

/// A row of dots with a thumb that steps through the features. It sits on the PointerArea that is its track: dots,
/// thumb and line are anchored horizontally at fractions of the track's width, and positions are counted in dots, 0
/// being the first.
///
/// The mediator calls Initialize once. Dragging the thumb selects the dot it rests on for a tenth of a second, and a
/// release selects the nearest dot; both raise ItemSelected with the dot's index.
class FeatureSlider : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The hint, which carries a fade of its own.
    Q_PROPERTY(Orvex::TextElement* hintText MEMBER _HintText)
    Q_PROPERTY(Orvex::Element* thumb MEMBER _Thumb)
    /// Spans from the first dot to the thumb.
    Q_PROPERTY(Orvex::ImageElement* line MEMBER _Line)
    /// An ImageElement, copied for each dot.
    Q_PROPERTY(QQmlComponent* dot MEMBER _Dot)
    /// With the texts "Text1" and "Text2".
    Q_PROPERTY(Vosk::StageLib::UI::FadeButton* techButton MEMBER _TechButton)

public:
    enum class ComponentState { Hidden, Active };

    static constexpr float UPDATE_ITEM_AFTER_SECONDS = 0.1f;
    /// Canvas units. A narrower slider is transparent and takes no input.
    static constexpr float MIN_WIDTH = 200;

    Event<int> ItemSelected;
    Event<> TechButtonClicked;

    void Initialize();

    /// Moves the thumb there over aDuration seconds, or at once for 0. Ignored while the thumb is dragged, and when
    /// it is already on its way there.
    void SetSliderPosition(float aTargetPosition, float aDuration);

    ComponentState State() const { return _State; }
    /// Fades the view in or out; a hidden view ends switched off.
    void SetState(ComponentState aState);
    bool CanShow() const { return _CanShow; }
    void SetCanShow(bool aCanShow);
    int NumItems() const { return _NumItems; }
    /// The dots follow in the next frame in which the view is active.
    void SetNumItems(int aCount);
    float SliderPosition() const { return _SliderPosition; }

    TextElement* HintText() const { return _HintText; }
    Element* Thumb() const { return _Thumb; }
    ImageElement* Line() const { return _Line; }
    Vosk::StageLib::UI::FadeButton* TechButton() const { return _TechButton; }
    const std::vector<ImageElement*>& Dots() const { return _Dots; }

    /// The share of the track between neighbouring dots when there are that many.
    static float DotSpacing(int aCount);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void RunStartStep();
    void SetPosition(float aPosition);
    void ValidateThumbnailPosition();
    float DotAnchor(int aIndex) const;
    void PlaceDots(float aStart, float aSpacing);
    void AddMissingDots();
    Task LayoutDots();
    Task AnimatePosition(float aFrom, float aTo, float aDuration);
    void StartFade(float aDuration, std::function<void()> aCallback);
    Task Fade(float aDuration, std::function<void()> aCallback);

    bool MayDrag() const;
    void HandlePress(Vector2 aPointer);
    void HandleDrag(Vector2 aPointer);
    void HandleRelease(Vector2 aPointer);
    void UpdateDwell();
    float GetSliderPosition(Vector2 aPointer) const;
    int ClampedIndex(float aPosition) const;

    Element& Track() const { return *static_cast<Element*>(Object()); }

    TextElement* _HintText = nullptr;
    ComponentState _State = ComponentState::Hidden;
    float _SliderPosition = 0;
    float _TargetPosition = 0;
    float _SliderWidth = 0;
    int _NumItems = 0;
    std::vector<ImageElement*> _Dots;
    bool _CanShow = true;
    Element* _Thumb = nullptr;
    ImageElement* _Line = nullptr;
    QQmlComponent* _Dot = nullptr;
    bool _Invalidated = false;
    /// A layout cut short by switching the view off is done again when it is back.
    bool _IsLayingOut = false;
    Vosk::StageLib::UI::FadeButton* _TechButton = nullptr;
    bool _IsPressed = false;
    bool _IsDraggingThumb = false;
    bool _DidDrag = false;
    int _CurrentDragIndex = 0;
    float _ElapsedTimeOnCurrentDragIndex = 0;
    Vector2 _DragOffset{0};
};

} // namespace Orvex::Bikes::View::Components
