import QtQuick3D

Texture {
    // In the order of SurfaceMap::Wrap.
    readonly property var tilings: [Texture.ClampToEdge, Texture.MirroredRepeat, Texture.Repeat]
    required property int wrapU
    required property int wrapV

    tilingModeHorizontal: tilings[wrapU]
    tilingModeVertical: tilings[wrapV]
    generateMipmaps: true
    mipFilter: Texture.Linear
}
