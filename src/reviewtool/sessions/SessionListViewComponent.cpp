/*
 * Builds a row item for each session handed in, fits the columns to the headers and rows, and
 * fades the rows in one after another. The current role is stamped on a row as it is added, so the
 * role has to be set before the rows go in. Clicks and picks on a row are raised again as the
 * component's own events. AddItem only appends, so a refill needs Dispose first.
 */
#include "reviewtool/sessions/SessionListViewComponent.h"

#include "baselib/tweens/CanvasGroupAlphaTweenComponent.h"
#include "platform/scene/Scene.h"
#include "reviewtool/records/SessionStatus.h"

namespace Orvex::ReviewTool::View::Components {

namespace SessionItemStatus = Model::Enums::SessionItemStatus;

namespace {

/// Plain text from the service, but the tool's own bold mark for an empty cell.
void SetCell(TextElement* aCell, const QString& aName) {
    // Rich text is on for the fixed placeholder alone, so markup inside a user's name is shown as
    // typed.
    aCell->setProperty("richText", aName.isEmpty());
    aCell->SetText(aName.isEmpty() ? "<b>Not assigned</b>" : aName);
}

} // namespace

void SessionListViewComponent::SetCurrentUserRole(const QString& aRole) {
    _CurrentUserRole = aRole;
    // A role that matches no header's name hides all of them.
    for (Element* header : _Headers)
        header->SetActive(header->Name() == aRole);
}

QUrl SessionListViewComponent::StatusPicture(const QString& aWord) const {
    if (aWord == SessionItemStatus::APPROVED)
        return _ApprovedTexture;
    if (aWord == SessionItemStatus::APPROVED_W_CHANGES)
        return _ChangesTexture;
    if (aWord == SessionItemStatus::REJECTED)
        return _RejectedTexture;
    if (aWord == SessionItemStatus::NEW)
        return _NewTexture;
    if (aWord == SessionItemStatus::UPDATED)
        return _UpdatedTexture;
    // An unknown word gives an empty URL; the row still gets the word itself through SetStatus.
    return {};
}

void SessionListViewComponent::AddItem(const SessionRow& aRow) {
    auto* row = Scene::Instantiate<SessionItemComponent>(_ItemTemplate, _ItemsContainer);
    row->Id = aRow.Id;
    row->SetName("Session-" + aRow.Id);
    row->setProperty("role", _CurrentUserRole);
    row->SetStatus(StatusPicture(aRow.Status), aRow.Status);
    row->Title->SetText(aRow.Title);
    row->Description->SetText(aRow.Description);
    row->Date->SetText(aRow.Date);
    row->Creator->SetText(aRow.Creator);
    SetCell(row->Artist, aRow.Artist);
    SetCell(row->Approver, aRow.Approver);
    SetCell(row->Reviewer, aRow.Reviewer);
    row->ReviewedItems->SetText(aRow.ReviewedItems);
    row->EnableApproverButton(aRow.CanAssignApprover);
    row->EnableReviewerButton(aRow.CanAssignReviewer);
    // The id is copied into the handler, because aRow is a reference that may be gone by the time
    // of the click.
    row->OnClick.Add(this, [this, id = aRow.Id] { OnItemSelected(id); });
    row->OnSelectApprover.Add(this, [this](const QString& aId) { OnSelectApprover(aId); });
    row->OnSelectReviewer.Add(this, [this](const QString& aId) { OnSelectReviewer(aId); });
    _SessionItems.push_back(row);
}

void SessionListViewComponent::Dispose() {
    // The list is emptied before the first row is destroyed, so Rows() never hands out a row that
    // is on its way out.
    for (SessionItemComponent* row : std::exchange(_SessionItems, {}))
        row->Destroy();
}

void SessionListViewComponent::OnEnable() {
    _ResizeListener.Start([this](Vector2) { FitColumns(); });
}

void SessionListViewComponent::FitColumns() {
    if (_ColumnWidths)
        _ColumnWidths->Fit(_Headers, _SessionItems);
}

void SessionListViewComponent::Show() {
    Object()->SetActive(true);
    // AddItem does not fit the columns itself, so rows added since the last fit get their widths
    // here.
    FitColumns();
    float delay = 0.2f;
    for (SessionItemComponent* row : _SessionItems) {
        // The tween is reused when the view is shown again, so a row does not gather a second one.
        auto* fade = row->GetComponent<CanvasGroupAlphaTweenComponent>();
        if (!fade)
            fade = row->AddComponent<CanvasGroupAlphaTweenComponent>();
        // The delays run 0.2, 0.3, 0.4 and so on; as a fade lasts 0.25, neighbouring rows overlap.
        fade->FromTo(0, 1, 0.25f, {.Delay = delay});
        delay += 0.1f;
    }
}

} // namespace Orvex::ReviewTool::View::Components
