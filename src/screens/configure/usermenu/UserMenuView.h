#pragma once

#include "baselib/animation/Easing.h"
#include "baselib/ui/BaseButtonBehavior.h"
#include "model/state/ApplicationState.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/TextElement.h"
#include "screens/browse/animation/ListTween.h"

namespace Orvex::Bikes::View::Components {

/// The bar at the bottom of the showroom. It offers the configure button while the bike is explored, and the shop list
/// with its badge and the calls to action while it is configured. Hidden, it stays active and keeps counting.
class UserMenuView : public Vosk::StageLib::UI::BaseButtonBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Element* selectedBackground MEMBER _SelectedBackground)
    Q_PROPERTY(Orvex::ImageElement* buttonCircle MEMBER _ButtonCircle)
    Q_PROPERTY(Orvex::Bikes::View::Components::Animation::ListTween* ctaListTween MEMBER _CTAListTween)
    Q_PROPERTY(Orvex::TextElement* ctaSaveButtonLabel MEMBER CTASaveButtonLabel)
    Q_PROPERTY(Orvex::TextElement* ctaReserveButtonLabel MEMBER CTAReserveButtonLabel)
    Q_PROPERTY(Orvex::TextElement* ctaDealerButtonLabel MEMBER CTADealerButtonLabel)
    Q_PROPERTY(Orvex::TextElement* ctaRideButtonLabel MEMBER CTARideButtonLabel)
    Q_PROPERTY(Orvex::Button* ctaReserveButton MEMBER CTAReserveButton)
    Q_PROPERTY(Orvex::Button* ctaRideButton MEMBER CTARideButton)
    Q_PROPERTY(Orvex::ImageElement* gradient MEMBER _Gradient)
    Q_PROPERTY(Orvex::TextElement* itemCounter MEMBER _ItemCounter)

public:
    static constexpr char SHOP_LIST_BUTTON[] = "ShopListButton";
    static constexpr char CONFIGURE_BUTTON[] = "ConfigureButton";

    TextElement* CTASaveButtonLabel = nullptr;
    TextElement* CTAReserveButtonLabel = nullptr;
    TextElement* CTADealerButtonLabel = nullptr;
    TextElement* CTARideButtonLabel = nullptr;
    Button* CTAReserveButton = nullptr;
    Button* CTARideButton = nullptr;

    void SetApplicationState(Model::Enums::ApplicationState aState);

    /// A kiosk offers none of the calls to action, which all lead out of the application.
    void SetKioskMode(bool aIsKiosk);
    void SetConfigureMode(bool aIsOn);

    /// The look for the dark ground of a close-up.
    void SetTechMode(bool aIsOn);
    void UpdateItemCounters(int aAddedItemsNumber, bool aForceUpdate);

protected:
    void OnStart() override;
    void OnHideComplete() override { Hidden(); }

private:
    struct ScaleParams {
        float Delay = 0;
        bool FadeIn = false;
        float Duration = 0;
        Element* TargetObject = nullptr;
        Vosk::StageLib::Animation::EaseFunction Ease = Vosk::StageLib::Animation::Easing::none;
    };

    /// Replaces a scaling of the same object that is under way.
    void StartScaling(const ScaleParams& aParams);
    static Task ScaleSelected(ScaleParams aParams);
    Task FadeGradient(bool aIsOn);
    void ShowCallsToAction(bool aShow);

    Element* _SelectedBackground = nullptr;
    ImageElement* _ButtonCircle = nullptr;
    Animation::ListTween* _CTAListTween = nullptr;
    ImageElement* _Gradient = nullptr;
    TextElement* _ItemCounter = nullptr;
    int _ItemCount = 0;
    bool _IsKiosk = false;

    // Both start on, so that the first switch to exploring takes effect.
    bool _IsCounterVisible = true;
    bool _IsConfigureMode = true;
};

} // namespace Orvex::Bikes::View::Components
