import QtQuick
import Orvex.Platform
import Orvex.BaseLib
import Orvex.Model
import Orvex.Showroom
import Orvex.Browse
import Orvex.Configure
import Orvex.Configurator

// Every screen of the configurator, from back to front. PrepareViewCommand finds them and gives them their mediators.
SceneObject {
    name: "MainScene"

    SceneObject {
        name: "Application"

        ApplicationBehaviour {
        }
        BikeConfiguration {
        }
        LinkManager {
        }
        IDFAAppTrackingiOS {
        }
        DynamicEventSystemThreshold {
        }
    }

    ShowroomStage {
    }

    UICanvas {
        name: "Canvas"

        CanvasScaler {
        }

        // The showroom.
        ShowroomPicture {
        }
        RotateDeviceHint {
        }

        // The configuring screens, which lie over the showroom. In AR only the colours stay.
        Element {
            name: "ShowroomScreens"
            anchors.fill: parent

            TitleOverlayScene {
            }
            UserMenuScene {
            }
            BikeSelectorScene {
            }
            FeatureSliderScene {
            }
            ConfigurePanelScene {
            }
            MissingAccessoryScene {
            }
            BackButtonScene {
            }
        }
        ColorSelectorScene {
        }
        ARScene {
        }
        ShopListScene {
        }
        ShareDialogScene {
        }

        // The browsing screens, which cover it.
        RangeMenuScene {
        }
        RangeSelectScene {
        }
        BikeSelectScene {
        }
        BikeVideosScene {
        }
        SettingsMenuScene {
        }
        AccessoryCatalogueScene {
        }
        BlogsScene {
        }
        OnBoardingScene {
        }

        // The overlays: video player, picker and terms, blocker, loading panel, dialogs.
        VideoPlayerScene {
        }
        SettingsPanelScene {
        }
        TermsPanelScene {
        }
        BlockerScene {
        }
        LoadingPanelScene {
        }
        ActivityIndicatorScene {
        }
        DisclaimerPanelScene {
        }
        NotificationsPanelScene {
        }
    }
}
