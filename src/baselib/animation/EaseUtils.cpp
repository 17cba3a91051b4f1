/*
 * Turns an easing's name into a function pointer by means of a table that is built on the first
 * call and only read afterwards.
 */
#include "baselib/animation/EaseUtils.h"

#include <QHash>

namespace Vosk::StageLib::Animation::EaseUtils {

EaseFunction GetEaseByString(const QString& aEase) {
    using namespace Easing;
    static const QHash<QString, EaseFunction> NAMED{
        {"sineIn", sineIn},       {"sineOut", sineOut},       {"sineInOut", sineInOut}, {"quintIn", quintIn},
        {"quintOut", quintOut},   {"quintInOut", quintInOut}, {"expoIn", expoIn},       {"expoOut", expoOut},
        {"expoInOut", expoInOut}, {"bounceIn", bounceIn},     {"bounceOut", bounceOut},
    };
    // The match is exact, including case: "sineIn" is found, while "SineIn" gives none.
    return NAMED.value(aEase, none);
}

} // namespace Vosk::StageLib::Animation::EaseUtils
