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
    // A picture would be fetched from wherever its address points; every other tag only styles the text.
    static const QRegularExpression picture("<img\\b[^<>]*>", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression strayBracket("<(?!/?[A-Za-z][^<>]*>)");
    return QString(_Text).remove(picture).replace(strayBracket, "&lt;").replace('\n', "<br>");
}

} // namespace Orvex
