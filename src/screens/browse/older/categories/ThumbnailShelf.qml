import QtQuick
import Orvex.Platform

// Where the view places a category's thumbnails, which take their size from it.
Element {
    property point thumbnailSize
}
