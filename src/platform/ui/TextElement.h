#pragma once

#include "platform/ui/Graphic.h"

namespace Orvex {

/// The state of a text; Label.qml draws it. It is plain text unless the scene sets `richText`.
class TextElement : public Orvex::Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(bool richText MEMBER _IsRichText NOTIFY textChanged)
    Q_PROPERTY(QString shownText READ ShownText NOTIFY textChanged)

public:
    const QString& Text() const { return _Text; }
    void SetText(const QString& aText);

    /// Rich text keeps bold, italic, underline and line breaks. Other tags are dropped, so it never loads anything.
    QString ShownText() const;

    /// The width on one line, and the height at the present width.
    float PreferredWidth() const { return static_cast<float>(implicitWidth()); }
    float PreferredHeight() const { return static_cast<float>(implicitHeight()); }

Q_SIGNALS:
    void textChanged();

private:
    QString _Text;
    bool _IsRichText = false;
};

} // namespace Orvex
