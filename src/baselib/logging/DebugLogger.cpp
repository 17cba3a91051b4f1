/*
 * Sends each message to the output of its level, and for warnings and errors also records it and
 * may throw. The outputs and switches are static state that all callers share. The text is written
 * before the throw, so it is not lost when the exception is caught.
 */
#include "baselib/logging/DebugLogger.h"

#include <execinfo.h>
#include <iostream>

#include <QRegularExpression>

namespace Vosk::StageLib::Utilities::Logging {
namespace {

void WriteLine(const QString& aText) {
    std::cout << aText.toStdString() << std::endl;
}

void Write(const DebugLogger::Output& aOutput, const QString& aText) {
    if (DebugLogger::LogTexts && aOutput)
        aOutput(aText);
}

QString CallStack() {
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), frames.size());
    // backtrace_symbols returns one allocated block, so a single free releases all its lines. It
    // is null on failure, and then only the heading is returned.
    const std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames.data(), count), std::free);
    QStringList lines{"Call stack:"};
    for (int index = 0; symbols && index < count; ++index)
        lines.append(QString::fromLocal8Bit(symbols.get()[index]));
    return lines.join("\n  ");
}

} // namespace

bool DebugLogger::LogTexts = true;
bool DebugLogger::ThrowErrors = true;
bool DebugLogger::ThrowWarnings = true;
QString DebugLogger::LastMessage;
DebugLogger::Output DebugLogger::LogCallback = WriteLine;
DebugLogger::Output DebugLogger::LogWarningCallback = WriteLine;
DebugLogger::Output DebugLogger::LogErrorCallback = WriteLine;

void DebugLogger::Log(const QString& aText) {
    Write(LogCallback, aText);
}

void DebugLogger::LogWarning(const QString& aText) {
    LastMessage = aText;
    Write(LogWarningCallback, aText);
    if (ThrowWarnings)
        throw std::runtime_error(aText.toStdString());
}

void DebugLogger::LogError(const QString& aText) {
    LastMessage = aText;
    Write(LogErrorCallback, aText);
    if (ThrowErrors)
        throw std::runtime_error(aText.toStdString());
    if (LogErrorCallback)
        LogErrorCallback(CallStack());
}

QString DebugLogger::Format(const QString& aText, const QVariantList& aParameters) {
    // Doubled braces are matched before placeholders: with the one parameter a, "{{0}} {0} {1}"
    // becomes "{0} a {1}". The last placeholder stays as written because it has no parameter. At
    // most four digits are taken, which keeps the index within an int.
    static const QRegularExpression PLACEHOLDER(R"(\{\{|\}\}|\{(\d{1,4})\})");
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : PLACEHOLDER.globalMatch(aText)) {
        result += aText.mid(copied, match.capturedStart() - copied);
        if (match.hasCaptured(1))
            result += aParameters.value(match.captured(1).toInt(), match.captured()).toString();
        else
            result += match.captured().front();
        copied = match.capturedEnd();
    }
    return result + aText.mid(copied);
}

} // namespace Vosk::StageLib::Utilities::Logging
