#pragma once

#include <functional>

#include <QStringList>
#include <QVariant>

namespace Vosk::StageLib::Utilities::Logging {

/// The system's logger. Main thread only; the application behaviour sets the switches and outputs when it is created.
///
/// Further arguments fill the text's numbered placeholders: `LogWarning("No part {0} in {1}", part, bundle)`.
class DebugLogger {
public:
    /// An empty output silences its level.
    using Output = std::function<void(const QString& aText)>;

    static bool LogTexts;
    /// Whether an error, or a warning, throws std::runtime_error once it has been written.
    static bool ThrowErrors;
    static bool ThrowWarnings;
    /// The text of the last warning or error.
    static QString LastMessage;

    static Output LogCallback;
    static Output LogWarningCallback;
    static Output LogErrorCallback;

    static void Log(const QString& aText);
    static void LogWarning(const QString& aText);
    /// An error that does not throw is followed by the call stack, even while LogTexts is off.
    static void LogError(const QString& aText);

    static void Log(const QString& aText, const QVariant& aFirst, const auto&... aMore) {
        Log(Format(aText, {aFirst, aMore...}));
    }
    static void LogWarning(const QString& aText, const QVariant& aFirst, const auto&... aMore) {
        LogWarning(Format(aText, {aFirst, aMore...}));
    }
    static void LogError(const QString& aText, const QVariant& aFirst, const auto&... aMore) {
        LogError(Format(aText, {aFirst, aMore...}));
    }

    /// Replaces "{0}", "{1}", ... in one pass; "{{" and "}}" stand for braces.
    static QString Format(const QString& aText, const QVariantList& aParameters);
};

} // namespace Vosk::StageLib::Utilities::Logging
