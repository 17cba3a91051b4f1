import QtQuick
import QtQuick3D

View3D {
    id: view

    property real lightHeading
    property bool isSupersampled

    renderMode: View3D.Underlay
    camera: eye
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        specularAAEnabled: !view.isSupersampled
        tonemapMode: SceneEnvironment.TonemapModeAces
        probeExposure: 0.7
        lightProbe: Texture {
            source: "qrc:/render/studio.ktx"
        }
        // Never quite level: an unturned probe would have every shader compiled a second time.
        probeOrientation: Qt.vector3d(0.1, view.lightHeading, 0)
    }

    CustomCamera {
        id: eye
    }
}
