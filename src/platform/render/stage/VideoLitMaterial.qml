import QtQuick
import QtQuick3D
import Orvex.Platform as Platform

// Lit from blurred copies of the camera picture, so that the bike takes on the light of the room it stands in.
// With _HasCubemaps its three textures are cube maps instead.
CustomMaterial {
    id: material

    required property var surface
    property Texture baseColorMap
    property bool _HasCubemaps: false

    readonly property color _Color: surface.color
    readonly property vector3d _Emission: surface.emission
    readonly property real _Metalness: surface.metalness
    readonly property real _Roughness: surface.roughness
    readonly property real _Clearcoat: surface.clearcoat
    readonly property real _Cutoff: surface.isMasked ? surface.alphaCutoff : 0
    readonly property bool _IsBlended: surface.isBlended
    readonly property bool _HasMainTex: baseColorMap !== null
    property TextureInput _MainTex: TextureInput {
        texture: material.baseColorMap ?? lighting
    }
    property TextureInput _ARLightingTex: TextureInput {
        texture: VideoTexture {
            id: lighting
            name: "_ARLightingTex"
        }
    }
    property TextureInput _ARReflectionTex: TextureInput {
        texture: VideoTexture {
            name: "_ARReflectionTex"
        }
    }
    property TextureInput _ARBaseReflectionTex: TextureInput {
        texture: VideoTexture {
            name: "_ARBaseReflectionTex"
        }
    }

    component VideoTexture: Texture {
        property alias name: provider.objectName

        tilingModeHorizontal: Texture.ClampToEdge
        tilingModeVertical: Texture.ClampToEdge
        sourceItem: Platform.RenderTextureSource {
            id: provider
        }
    }

    shadingMode: CustomMaterial.Unshaded
    cullMode: surface.isDoubleSided ? Material.NoCulling : Material.BackFaceCulling
    sourceBlend: surface.isBlended ? CustomMaterial.One : CustomMaterial.NoBlend
    destinationBlend: surface.isBlended ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
    vertexShader: "VideoLitVertex.glsl"
    fragmentShader: "VideoLitFragment.glsl"
}
