import Orvex.Platform
import Orvex.Showroom
import Orvex.RenderServerApp

SceneObject {
    name: "RenderServer"

    RenderServerBehaviour {
    }

    ShowroomStage {
    }

    UICanvas {
        CanvasScaler {
        }
        ShowroomPicture {
        }
    }
}
