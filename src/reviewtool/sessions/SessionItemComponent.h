/*
 * Holds the parts of one session row, which QML binds through the properties, and reports clicks
 * on the approver and reviewer cells together with the row's id. The cell members are public
 * because the column measuring reaches them through member pointers and reads their texts
 * directly. The id has to be filled in by whoever creates the row, since it is no property.
 */
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/TextElement.h"

namespace Orvex::ReviewTool::View::Components {

/// One row of the session list: a button for the whole row, and two more on its approver and reviewer cells.
class SessionItemComponent : public Orvex::Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::ImageElement* internalStatusIcon MEMBER InternalStatusIcon)
    Q_PROPERTY(Orvex::TextElement* internalStatusLabel MEMBER InternalStatusLabel)
    Q_PROPERTY(Orvex::ImageElement* externalStatusIcon MEMBER ExternalStatusIcon)
    Q_PROPERTY(Orvex::TextElement* externalStatusLabel MEMBER ExternalStatusLabel)
    Q_PROPERTY(Orvex::TextElement* title MEMBER Title)
    Q_PROPERTY(Orvex::TextElement* description MEMBER Description)
    Q_PROPERTY(Orvex::TextElement* date MEMBER Date)
    Q_PROPERTY(Orvex::TextElement* creator MEMBER Creator)
    Q_PROPERTY(Orvex::TextElement* artist MEMBER Artist)
    Q_PROPERTY(Orvex::TextElement* reviewer MEMBER Reviewer)
    Q_PROPERTY(Orvex::TextElement* approver MEMBER Approver)
    Q_PROPERTY(Orvex::TextElement* reviewedItems MEMBER ReviewedItems)
    Q_PROPERTY(Orvex::Button* approverButton MEMBER ApproverButton)
    Q_PROPERTY(Orvex::Button* reviewerButton MEMBER ReviewerButton)

public:
    // Both events pass the row's Id, so one listener can serve many rows.
    Event<const QString&> OnSelectApprover;
    Event<const QString&> OnSelectReviewer;

    QString Id;
    // The status parts may stay null: SetStatus skips a column that lacks its icon or its label.
    ImageElement* InternalStatusIcon = nullptr;
    TextElement* InternalStatusLabel = nullptr;
    ImageElement* ExternalStatusIcon = nullptr;
    TextElement* ExternalStatusLabel = nullptr;
    TextElement* Title = nullptr;
    TextElement* Description = nullptr;
    TextElement* Date = nullptr;
    TextElement* Creator = nullptr;
    TextElement* Artist = nullptr;
    TextElement* Reviewer = nullptr;
    TextElement* Approver = nullptr;
    TextElement* ReviewedItems = nullptr;
    // Unlike the status parts, these two are required: componentComplete connects to them without
    // a null check.
    Button* ApproverButton = nullptr;
    Button* ReviewerButton = nullptr;

    /// Shows the status picture in the status columns that the row has, or, without one, the word.
    void SetStatus(const QUrl& aPicture, const QString& aWord);
    // Affects the approver's cell only; the row itself remains a button of its own.
    void EnableApproverButton(bool aEnabled) { ApproverButton->SetInteractable(aEnabled); }
    void EnableReviewerButton(bool aEnabled) { ReviewerButton->SetInteractable(aEnabled); }

protected:
    void componentComplete() override;
};

} // namespace Orvex::ReviewTool::View::Components
