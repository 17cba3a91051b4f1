#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Orvex::Bikes::View::Components {

/// One button of an IconMenuView, as the scene declares it.
class MenuEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER ID)
    Q_PROPERTY(QString label MEMBER Label)
    Q_PROPERTY(QUrl icon MEMBER Icon)

public:
    /// The name that a click reports.
    QString ID;

    /// The key of the caption's text; no two entries of a menu share one.
    QString Label;
    QUrl Icon;
};

} // namespace Orvex::Bikes::View::Components
