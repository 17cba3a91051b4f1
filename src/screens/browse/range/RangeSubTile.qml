import QtQuick
import Orvex.Platform
import Orvex.Browse

Button {
    GridViewItem {
        preferredSize: Qt.size(720, 180)
        preferredColSize {
            x: 1
            y: 2
        }
    }

    CardFace {
        anchors {
            leftMargin: Theme.spaceM
            rightMargin: Theme.spaceM
            topMargin: Theme.spaceS
        }

        Picture {
            id: picture
            name: "Icon"
            width: 1.6 * height
            height: parent.height
            fillMode: Image.PreserveAspectCrop
        }

        Label {
            name: "Text"
            anchors {
                left: picture.right
                right: parent.right
                margins: Theme.spaceM
                verticalCenter: parent.verticalCenter
            }
            weight: Font.Bold
            color: Theme.snow
        }
    }
}
