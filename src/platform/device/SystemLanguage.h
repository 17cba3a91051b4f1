#pragma once

#include <QLocale>

namespace Orvex {

/// The language in which the user reads the desktop; English where none is set.
inline QLocale::Language SystemLanguage() {
    const QLocale::Language language = QLocale(QLocale::system().uiLanguages().value(0)).language();
    return language == QLocale::C ? QLocale::English : language;
}

} // namespace Orvex
