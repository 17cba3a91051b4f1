import QtQuick
import Orvex.Platform

// The caption of a button in the rail at the showroom's left.
Label {
    size: Theme.textFine
    weight: Font.DemiBold
    tracking: Theme.fineTracking
}
