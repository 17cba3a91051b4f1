/*
 * Spreads a long text over two text elements and rewinds the scroll view once the panel is hidden.
 */
#include "screens/browse/terms/TermsPanel.h"

namespace Orvex::Bikes::View::Components {

void TermsPanel::SetBody(const QString& aText) {
    const QString ending = "\n\n\n";
    if (aText.size() < TEXT_LIMIT) {
        BodyText1->SetText('\n' + aText + ending);
        BodyText2->SetText({});
        return;
    }
    const qsizetype lineBreak = aText.lastIndexOf('\n', TEXT_LIMIT - 1);
    // Keeps a surrogate pair whole: if the character at index 14999 opens one, the cut moves
    // before it.
    const qsizetype limit = aText[TEXT_LIMIT - 1].isHighSurrogate() ? TEXT_LIMIT - 1 : TEXT_LIMIT;
    BodyText1->SetText('\n' + aText.left(lineBreak >= 0 ? lineBreak : limit));
    // A break at 14200 ends the first part and is dropped; the second part starts at 14201.
    BodyText2->SetText(aText.mid(lineBreak >= 0 ? lineBreak + 1 : limit) + ending);
}

void TermsPanel::OnHideComplete() {
    _ScrollView->SetVerticalNormalizedPosition(1);
    BaseButtonBehavior::OnHideComplete();
}

} // namespace Orvex::Bikes::View::Components
