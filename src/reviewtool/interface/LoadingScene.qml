import QtQuick
import Orvex.Platform
import Orvex.ReviewTool

// Kept for the loading view, which the tool never shows: the loading panel serves instead.
Element {
    name: "Loading"
    anchors.fill: parent

    LoadingViewComponent {
    }
}
