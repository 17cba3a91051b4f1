#pragma once

#include <functional>

#include <QStringList>
#include <QUrl>

namespace Orvex {

/// The two doors through which anything leaves for another program. Links and sharing go through them, so a test that
/// replaces them sees all that would reach the desktop. Each answers whether the desktop took it.
struct Desktop {
    /// Hands an address or a file to the program that the user chose for it.
    std::function<bool(const QUrl& aUrl)> Open;
    /// Starts a program, never through a shell, and leaves it running.
    std::function<bool(const QString& aProgram, const QStringList& aArguments)> Launch;

    static Desktop& Current();
};

} // namespace Orvex
