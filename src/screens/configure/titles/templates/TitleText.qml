import QtQuick
import Orvex.Platform

// The heading of a title: one line in capitals that shrinks a little before it is cut.
Label {
    name: "Title"
    size: Theme.textHeading
    weight: Font.Bold
    tracking: Theme.capitalsTracking
}
