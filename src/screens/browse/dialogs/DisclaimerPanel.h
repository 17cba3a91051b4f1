/*
 * Adds to the base dialog the text elements that DisclaimerPanelMediator fills before each Show,
 * and scrolls back to the top on opening. The scene has to assign all of the elements, as they are
 * used directly.
 */
#pragma once

#include "baselib/ui/BaseButtonBehavior.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextElement.h"

namespace Orvex::Bikes::View::Components {

/// The dialog for a longer legal text, which always opens at its top.
class DisclaimerPanel : public Vosk::StageLib::UI::BaseButtonBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* titleText MEMBER TitleText)
    Q_PROPERTY(Orvex::TextElement* introText MEMBER IntroText)
    Q_PROPERTY(Orvex::TextElement* closeText MEMBER CloseText)
    Q_PROPERTY(Orvex::TextElement* bodyText MEMBER BodyText)
    Q_PROPERTY(Orvex::ScrollView* scrollView MEMBER _ScrollView)

public:
    TextElement* TitleText = nullptr;
    TextElement* IntroText = nullptr;
    TextElement* CloseText = nullptr;

    /// Rich text.
    TextElement* BodyText = nullptr;

    void Show(float aDuration, float aStartDelay) override {
        BaseButtonBehavior::Show(aDuration, aStartDelay);
        // 1 is the upper end of the scroll range. The panel is reused for each text, so it could
        // otherwise reopen where the last reader stopped.
        _ScrollView->SetVerticalNormalizedPosition(1);
    }

private:
    ScrollView* _ScrollView = nullptr;
};

} // namespace Orvex::Bikes::View::Components
