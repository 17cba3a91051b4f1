import QtQuick
import Orvex.Configure

// A feature of the bike, on the light band.
FeatureText {
}
