/*
 * Shows a waiting pointer over the whole application; a flag pairs each override with one restore,
 * so repeated Start or Stop calls change nothing.
 */
#include "platform/device/BusyIndicator.h"

#include <QCursor>
#include <QGuiApplication>

namespace Orvex::BusyIndicator {
namespace {

Qt::CursorShape shape = Qt::WaitCursor;
bool isRunning = false;

} // namespace

void SetStyle(Style aStyle) {
    shape = aStyle == Style::Small ? Qt::BusyCursor : Qt::WaitCursor;
}

void Start() {
    if (!std::exchange(isRunning, true))
        QGuiApplication::setOverrideCursor(shape);
}

void Stop() {
    if (std::exchange(isRunning, false))
        QGuiApplication::restoreOverrideCursor();
}

} // namespace Orvex::BusyIndicator
