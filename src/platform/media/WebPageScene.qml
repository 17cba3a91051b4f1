import QtQuick
import QtWebView
import Orvex.Platform

// The platform's web view, made by WebPage.Create only when a page is opened.
Element {
    name: "WebView"
    anchors.fill: parent

    WebPage {
        view: page
        frame: frame
    }

    Item {
        id: frame
        transformOrigin: Item.TopLeft

        WebView {
            id: page
            anchors.fill: parent
        }
    }
}
