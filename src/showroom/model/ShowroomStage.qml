import Orvex.Platform

// The 3D side of the showroom: what the view controller and the model controller look for in a scene.
SceneObject {
    name: "ShowroomStage"

    Node3D {
        name: "MainCamera"

        // Transparent, so that the interface's backdrop shows behind the bike.
        Camera {
            enabled: false
            backgroundColor: "transparent"
        }
    }

    StudioLights {
        name: "CameraDirectionalLights"
    }

    Node3D {
        id: bike
        name: "Bike"
    }

    Node3D {
        name: "Morvane_baseplane"
        active: false

        ContactShadow {
            caster: bike
        }
    }
}
