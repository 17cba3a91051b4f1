#pragma once

#include "platform/ui/Element.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Orvex::ReviewTool::View::Components {

class SessionItemComponent;

/// The widths of the session list's columns beside the status and the session, shared by its headers and rows, so
/// that every text of a column has the column's one size and none is cut where the list has room.
///
/// Each column is as wide as its widest text on one line, header included, a name's column up to a limit, and the
/// session's column takes the rest. While that is too narrow for the titles on one line, the dates and then the names
/// break onto two lines; titles that are still too long take two lines themselves.
class SessionColumnWidths : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal date MEMBER _Date NOTIFY changed)
    Q_PROPERTY(qreal creator MEMBER _Creator NOTIFY changed)
    Q_PROPERTY(qreal artist MEMBER _Artist NOTIFY changed)
    Q_PROPERTY(qreal approver MEMBER _Approver NOTIFY changed)
    Q_PROPERTY(qreal reviewer MEMBER _Reviewer NOTIFY changed)
    Q_PROPERTY(qreal reviewed MEMBER _Reviewed NOTIFY changed)

public:
    /// Measures the headers' headings, which are named after the rows' cells, and the rows.
    void Fit(const QList<Element*>& aHeaders, const std::vector<SessionItemComponent*>& aRows);

Q_SIGNALS:
    void changed();

private:
    qreal _Date = 190;
    qreal _Creator = 132;
    qreal _Artist = 132;
    qreal _Approver = 132;
    qreal _Reviewer = 132;
    qreal _Reviewed = 96;
};

} // namespace Orvex::ReviewTool::View::Components
