#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/TextElement.h"
#include "screens/browse/onboarding/OnBoardingProgress.h"

namespace Orvex::Bikes::View::Components {

/// What lies over an onboarding video: the caption, the dots and the skip button.
class OnBoardingLayout : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* title MEMBER _Title)
    Q_PROPERTY(Orvex::TextElement* description MEMBER _Description)
    Q_PROPERTY(Orvex::TextElement* skipText MEMBER SkipText)
    Q_PROPERTY(Orvex::Button* skipButton MEMBER SkipButton)
    Q_PROPERTY(Orvex::Bikes::View::Components::OnBoardingProgress* progress MEMBER Progress)

public:
    TextElement* SkipText = nullptr;
    Button* SkipButton = nullptr;
    OnBoardingProgress* Progress = nullptr;

    /// Fades the caption in; or fades the old one out and, with aCrossFade, the new one in after it.
    void Show(const QString& aTitle, const QString& aDescription, bool aFadeIn, bool aCrossFade);
    void Hide() { Show({}, {}, false, false); }

private:
    struct FadeParams {
        float Delay;
        float CrossDelay;
        TextElement* TextComponent;
        QString Value;
        bool Crossfade;
        bool FadeIn;
    };

    static Task Fade(FadeParams aParams);

    TextElement* _Title = nullptr;
    TextElement* _Description = nullptr;
};

} // namespace Orvex::Bikes::View::Components
