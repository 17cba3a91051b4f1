/*
 * Holds the texts and flags of one session row, and the view that turns such rows into items under
 * a container given from QML. A caller sets the role, adds the rows and shows the view; Dispose
 * takes the rows away again. Headers, template, container and status pictures are set as QML
 * properties, while the rows are made at run time. Changes of size are followed only between
 * OnEnable and OnDisable.
 */
#pragma once

#include "platform/scene/Behaviour.h"
#include "reviewtool/sessions/SessionColumnWidths.h"
#include "reviewtool/sessions/SessionItemComponent.h"
#include "reviewtool/shell/IViewComponent.h"
#include "screens/browse/common/ResizeListener.h"

#include <QQmlComponent>
#include <QQmlListProperty>

namespace Orvex::ReviewTool::View::Components {

/// What a row shows.
struct SessionRow {
    QString Id;
    // Compared with the SessionItemStatus words to find the picture, and also handed to the row as
    // text.
    QString Status;
    QString Title;
    QString Description;
    QString Date;
    QString Creator;
    // Empty here, or in Approver or Reviewer, shows as "Not assigned"; the other texts are set as
    // they are.
    QString Artist;
    QString Approver;
    QString Reviewer;
    QString ReviewedItems;
    // Both flags are off unless the caller grants them, so a row offers no assigning by default.
    bool CanAssignApprover = false;
    bool CanAssignReviewer = false;
};

/// The review sessions, with the columns of the user's role. Each role has its header, the child named after it.
class SessionListViewComponent : public Orvex::Behaviour, public IViewComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Orvex::Element> headers READ QmlHeaders)
    Q_PROPERTY(Orvex::ReviewTool::View::Components::SessionColumnWidths* columnWidths MEMBER _ColumnWidths)
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER _ItemTemplate)
    Q_PROPERTY(QQuickItem* itemsContainer MEMBER _ItemsContainer)
    Q_PROPERTY(QUrl approvedTexture MEMBER _ApprovedTexture)
    Q_PROPERTY(QUrl changesTexture MEMBER _ChangesTexture)
    Q_PROPERTY(QUrl rejectedTexture MEMBER _RejectedTexture)
    Q_PROPERTY(QUrl newTexture MEMBER _NewTexture)
    Q_PROPERTY(QUrl updatedTexture MEMBER _UpdatedTexture)

public:
    Event<const QString&> OnItemSelected;
    Event<const QString&> OnSelectApprover;
    Event<const QString&> OnSelectReviewer;

    const QString& CurrentUserRole() const { return _CurrentUserRole; }
    /// Shows the header of that role's columns.
    void SetCurrentUserRole(const QString& aRole);

    void AddItem(const SessionRow& aRow);
    void Dispose();
    void Show() override;
    // The rows stay in place while hidden; only Dispose removes them.
    void Hide() override { Object()->SetActive(false); }

    // The pointers hold until Dispose, which destroys the rows.
    const std::vector<SessionItemComponent*>& Rows() const { return _SessionItems; }

protected:
    /// The columns fit the texts again at each new size, which gives the sessions' titles another width.
    void OnEnable() override;
    void OnDisable() override { _ResizeListener.Stop(); }

private:
    // QML works directly on _Headers through this property, so there is no second list to keep in
    // step.
    QQmlListProperty<Element> QmlHeaders() { return {this, &_Headers}; }
    void FitColumns();
    QUrl StatusPicture(const QString& aWord) const;

    QList<Element*> _Headers;
    SessionColumnWidths* _ColumnWidths = nullptr;
    QQmlComponent* _ItemTemplate = nullptr;
    QQuickItem* _ItemsContainer = nullptr;
    QUrl _ApprovedTexture;
    QUrl _ChangesTexture;
    QUrl _RejectedTexture;
    QUrl _NewTexture;
    QUrl _UpdatedTexture;
    // Stamped on rows until a role is set. This default does not switch the headers; only
    // SetCurrentUserRole does that.
    QString _CurrentUserRole = "reviewer";
    // In the order of the AddItem calls, which is also the order of the fade.
    std::vector<SessionItemComponent*> _SessionItems;
    Bikes::View::Components::ResizeListener _ResizeListener;
};

} // namespace Orvex::ReviewTool::View::Components
