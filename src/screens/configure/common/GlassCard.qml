import QtQuick
import Orvex.Platform

// A white rounded card over the showroom. It keeps the pointer from the camera.
Panel {
    color: Theme.glass
    radius: Theme.radius
    border {
        width: Theme.hairline
        color: Theme.line
    }
    blocksInput: true
}
