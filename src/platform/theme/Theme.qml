pragma Singleton
import QtQuick

// Every colour, font and size of the three applications. Sizes are canvas units: a phone is about 720 x 1280 of them.
QtObject {
    readonly property color accent: "#E4322B"
    readonly property color accentPressed: "#B8221C"
    readonly property color success: "#2E9E5B"
    readonly property color caution: "#E89B1C"
    readonly property color meter: "#000080"

    // Light surfaces: the showroom, panels and dialogs.
    readonly property color paper: "#FFFFFF"
    readonly property color mist: "#F2F3F5"
    readonly property color line: "#DFE1E5"
    readonly property color muted: "#6E727B"
    readonly property color ink: "#171414"
    readonly property color graphite: "#595959"
    readonly property color glass: "#F5FFFFFF"
    readonly property color swatchEdge: "#1F000000"

    // Dark surfaces: the browsing screens.
    readonly property color night: "#0C0D10"
    readonly property color slate: "#1A1C21"
    readonly property color nightLine: "#30333A"
    readonly property color nightMuted: "#A2A6AF"
    readonly property color nightEdge: "#14FFFFFF"
    readonly property color nightPressed: "#1FFFFFFF"
    readonly property color snow: "#FFFFFF"
    readonly property color scrim: "#B30C0D10"

    readonly property string fontFamily: "Inter"
    readonly property real textDisplay: 64
    readonly property real textTitle: 44
    readonly property real textHeading: 34
    readonly property real textBody: 27
    readonly property real textSmall: 23
    readonly property real textCaption: 20
    readonly property real lineHeight: 1.12
    readonly property real readingLineHeight: 1.25
    readonly property real capitalsTracking: 1.5
    readonly property real displayTracking: -1

    readonly property real spaceXS: 8
    readonly property real spaceS: 16
    readonly property real spaceM: 24
    readonly property real spaceL: 40
    readonly property real spaceXL: 64
    readonly property real touchTarget: 88
    readonly property real headerHeight: 136
    readonly property real titleBand: 116
    readonly property real margin: 24
    readonly property real iconSize: 44
    readonly property real iconSizeSmall: 32
    readonly property real iconSizeTiny: 28
    readonly property real popupWidth: 420
    readonly property real dialogWidth: 640
    readonly property real dialogWideWidth: 800
    readonly property real radius: 20
    readonly property real radiusSmall: 10
    readonly property real hairline: 2
    readonly property real scrollMark: 5
    readonly property real slant: 0.216 // How far a slanted edge runs sideways for each unit of height.
    readonly property int maskSize: 1024

    // The controls around the bike, which are set tighter to leave it room.
    readonly property real textFine: 18
    readonly property real textTiny: 16
    readonly property real fineTracking: 0.6
    readonly property real secondaryOpacity: 0.7
    readonly property real cardGap: 12
    readonly property real railWidth: 204
    readonly property real stripWidth: 272
    readonly property real railRow: 68
    readonly property real roundButton: 96
    readonly property real tileWidth: 128
    readonly property real userMenuWidth: 556

    // The review tool, which is worked with a mouse in a desktop window and so is set denser than a phone.
    readonly property real compactButtonSize: 64
    readonly property real toolMarkSize: 36
    readonly property real toolArrowHeight: 16
    readonly property real annotationSideWidth: 360
    readonly property real referencePictureHeight: 120
    readonly property real itemBarWidth: 620
    readonly property real itemListWidth: 480
    readonly property real itemListTop: 96
    readonly property real listToggleWidth: 56
    readonly property real listToggleHeight: 104

    readonly property real pressedScale: 0.96
    readonly property real pressedCardScale: 0.98
    readonly property real disabledOpacity: 0.4
    readonly property int pressDuration: 90
    readonly property int revealDuration: 250
    readonly property int spinDuration: 900

    readonly property string icons: "qrc:/qt/qml/Orvex/Platform/theme/icons/"
}
