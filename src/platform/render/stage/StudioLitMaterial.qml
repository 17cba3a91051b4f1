import QtQuick3D

PrincipledMaterial {
    required property var surface
    property bool isDetailed: true
    property Texture metalRoughnessMap
    property Texture bumpMap

    lighting: surface.isUnlit ? PrincipledMaterial.NoLighting : PrincipledMaterial.FragmentLighting
    cullMode: surface.isDoubleSided ? Material.NoCulling : Material.BackFaceCulling
    alphaMode: surface.isBlended ? PrincipledMaterial.Blend : surface.isMasked ? PrincipledMaterial.Mask : PrincipledMaterial.Opaque
    alphaCutoff: surface.alphaCutoff
    baseColor: surface.color
    emissiveFactor: surface.emission
    metalness: surface.metalness
    metalnessMap: metalRoughnessMap
    metalnessChannel: Material.B
    roughness: surface.roughness
    roughnessMap: metalRoughnessMap
    roughnessChannel: Material.G
    specularAmount: 1
    normalMap: isDetailed ? bumpMap : null
    normalStrength: surface.normalStrength
    clearcoatAmount: isDetailed ? surface.clearcoat : 0
    clearcoatRoughnessAmount: surface.clearcoatRoughness
}
