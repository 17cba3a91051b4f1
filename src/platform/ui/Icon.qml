import QtQuick
import Orvex.Platform

// One of the theme's drawings, by name.
Picture {
    property string icon

    implicitWidth: Theme.iconSize
    implicitHeight: Theme.iconSize
    source: icon ? Theme.icons + icon + ".svg" : ""
    color: Theme.ink
}
