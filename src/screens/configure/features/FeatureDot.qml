import QtQuick
import Orvex.Platform

// One stop of the feature slider; the slider places it and sets how much of it shows.
Panel {
    anchorMin: Qt.point(0, 0.5)
    anchorMax: Qt.point(0, 0.5)
    sizeDelta: Qt.point(Theme.cardGap, Theme.cardGap)
    radius: Theme.cardGap / 2
    color: Theme.ink
}
