#pragma once

#include "baselib/ui/BaseButtonBehavior.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextElement.h"

namespace Orvex::Bikes::View::Components {

/// The terms and conditions as a scrolling text, which is back at its top whenever it opens.
class TermsPanel : public Vosk::StageLib::UI::BaseButtonBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* titleText MEMBER TitleText)
    Q_PROPERTY(Orvex::TextElement* bodyText1 MEMBER BodyText1)
    Q_PROPERTY(Orvex::TextElement* bodyText2 MEMBER BodyText2)
    Q_PROPERTY(Orvex::ScrollView* scrollView MEMBER _ScrollView)

public:
    /// The most characters that the first text element takes.
    static constexpr qsizetype TEXT_LIMIT = 15000;

    TextElement* TitleText = nullptr;
    TextElement* BodyText1 = nullptr;
    TextElement* BodyText2 = nullptr;

    /// A long text goes on in the second element from the last line break within the limit, or else from the limit.
    void SetBody(const QString& aText);

protected:
    void OnHideComplete() override;

private:
    ScrollView* _ScrollView = nullptr;
};

} // namespace Orvex::Bikes::View::Components
