import QtQuick
import Orvex.Platform
import Orvex.Configure

// A technology close-up, on the dark band.
FeatureText {
    ink: Theme.snow
}
