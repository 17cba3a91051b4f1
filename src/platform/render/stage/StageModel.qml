import QtQuick3D

Model {
    required property Material material

    materials: [material]
    visible: geometry !== null
    castsShadows: false
    receivesShadows: false
}
