import QtQuick3D

Model {
    required property Material material

    materials: material ? [material] : []
    castsShadows: false
    receivesShadows: false
}
