import QtQuick
import Orvex.Platform

// The small line of spaced capitals above a title.
Label {
    size: Theme.textCaption
    weight: Font.Bold
    capitals: true
    tracking: 2 * Theme.capitalsTracking
    color: Theme.accent
}
