#pragma once

#include "platform/ui/Graphic.h"

#include <QFont>

namespace Orvex {

/// The state of a text; Label.qml draws it. It is plain text unless the scene sets `richText`.
class TextElement : public Orvex::Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(bool richText MEMBER _IsRichText NOTIFY textChanged)
    Q_PROPERTY(QString shownText READ ShownText NOTIFY textChanged)
    /// The font that its look draws it in, for measuring it elsewhere.
    Q_PROPERTY(QFont drawnFont MEMBER _DrawnFont NOTIFY drawnFontChanged)

public:
    const QString& Text() const { return _Text; }
    void SetText(const QString& aText);

    /// Rich text keeps its tags, but never loads anything: pictures are dropped, and links show as underlined text
    /// that is not followed.
    QString ShownText() const;
    bool IsRichText() const { return _IsRichText; }
    const QFont& DrawnFont() const { return _DrawnFont; }

    /// The width on one line, and the height at the present width.
    float PreferredWidth() const { return static_cast<float>(implicitWidth()); }
    float PreferredHeight() const { return static_cast<float>(implicitHeight()); }

Q_SIGNALS:
    void textChanged();
    void drawnFontChanged();

private:
    QString _Text;
    bool _IsRichText = false;
    QFont _DrawnFont;
};

} // namespace Orvex
