import QtQuick
import Orvex.Platform
import Orvex.BaseLib

// A ring section with smooth edges, in the accent colour.
CircleSectionGraphic {
    color: Theme.accent
    numSegments: 96
    layer {
        enabled: true
        samples: 4
        smooth: true
    }
}
