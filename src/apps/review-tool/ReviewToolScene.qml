import QtQuick
import Orvex.Platform
import Orvex.Showroom
import Orvex.Browse
import Orvex.ReviewTool
import Orvex.ReviewToolApp

// Every screen of the review tool, from back to front. Its view preparation finds them and gives them their mediators.
SceneObject {
    name: "ReviewTool"

    SceneObject {
        name: "Application"

        ReviewToolBehaviour {
        }
    }

    ShowroomStage {
    }

    UICanvas {
        name: "Canvas"

        CanvasScaler {
        }

        // The 3D view, which is the review screen's background.
        ShowroomPicture {
        }
        BackgroundScene {
        }

        LoginScene {
        }
        SessionListScene {
        }
        ReviewScene {
        }
        TopMenuScene {
        }
        LoadingScene {
        }

        // The overlays: annotations, blocker, loading panel, spinner and dialogs.
        AnnotationScene {
        }
        BlockerScene {
        }
        LoadingPanelScene {
        }
        ActivityIndicatorScene {
        }
        DialogScene {
        }
    }
}
