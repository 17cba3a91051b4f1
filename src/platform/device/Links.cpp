#include "platform/device/Links.h"

#include <QDebug>

#include "platform/device/Desktop.h"
#include "platform/net/Addresses.h"

namespace Orvex {
namespace {

QUrl Parse(QString aLink) {
    // After "//" a telephone number would be taken for a host and rewritten as an IP address.
    if (aLink.startsWith("tel://"))
        aLink.remove(4, 2);
    return QUrl(aLink);
}

} // namespace

bool OpenLink(const QString& aLink) {
    static const QStringList SCHEMES{"http", "https", "mailto", "tel"};
    const QUrl url = Parse(aLink.trimmed());
    if (url.isValid() && SCHEMES.contains(url.scheme()) && Desktop::Current().Open(url))
        return true;
    qWarning().noquote() << "Cannot open the link" << WithoutQuery(aLink);
    return false;
}

} // namespace Orvex
