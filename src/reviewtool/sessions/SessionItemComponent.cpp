/*
 * Connects a row's two inner buttons to its events and switches its status cells between picture
 * and word.
 */
#include "reviewtool/sessions/SessionItemComponent.h"

namespace Orvex::ReviewTool::View::Components {

void SessionItemComponent::componentComplete() {
    Button::componentComplete();
    // The handlers read Id at the click, so it may be set after the row is complete.
    ApproverButton->OnClick.Add(this, [this] { OnSelectApprover(Id); });
    ReviewerButton->OnClick.Add(this, [this] { OnSelectReviewer(Id); });
}

void SessionItemComponent::SetStatus(const QUrl& aPicture, const QString& aWord) {
    for (auto [icon, label] :
         {std::pair(InternalStatusIcon, InternalStatusLabel), std::pair(ExternalStatusIcon, ExternalStatusLabel)}) {
        // A status column needs both its parts; otherwise it is skipped.
        if (!icon || !label)
            continue;
        icon->SetActive(!aPicture.isEmpty());
        if (!aPicture.isEmpty())
            icon->SetSource(aPicture);
        label->SetText(aPicture.isEmpty() ? aWord : QString());
    }
}

} // namespace Orvex::ReviewTool::View::Components
