#include "platform/ui/TextElement.h"

#include <QRegularExpression>

namespace Orvex {

void TextElement::SetText(const QString& aText) {
    if (std::exchange(_Text, aText) != aText)
        Q_EMIT textChanged();
}

QString TextElement::ShownText() const {
    if (!_IsRichText)
        return _Text;
    static const QRegularExpression otherTag("<(?!(/?[biu]|br)>)/?[A-Za-z][^<>]*>");
    static const QRegularExpression strayBracket("<(?!(/?[biu]|br)>)");
    return QString(_Text).remove(otherTag).replace(strayBracket, "&lt;").replace('\n', "<br>");
}

} // namespace Orvex
