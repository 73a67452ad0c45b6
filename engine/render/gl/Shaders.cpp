/*
 * Holds the GLSL 3.30 sources for three kinds of drawing: lit scene surfaces, flat outlines and
 * the interface. Each vertex shader feeds a fragment shader through matching `out` and `in` names,
 * and the C++ side reaches them through attribute locations and uniform names. Renaming a uniform
 * or moving a location therefore needs the same change in the code that sets it.
 */
#include "engine/render/gl/Shaders.h"

namespace engine::render::gl {

// The lengths of the model matrix's first three columns are its scale along each mesh axis.
// Multiplying the position by them gives distances in drawn size: an edge from 0 to 1 scaled by 3
// runs from 0 to 3, so a picture repeats instead of stretching. The normal has its own matrix,
// since uneven scaling would tilt it off the surface.
const char* const kSceneVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 faceUv;
out vec3 metrePosition;  // the mesh's own axes, in metres of the drawn box: textures tile per metre
out vec3 meshNormal;
void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = normalMatrix * normal;
    faceUv = uv;
    metrePosition = position * vec3(length(model[0].xyz), length(model[1].xyz), length(model[2].xyz));
    meshNormal = normal;
    gl_Position = viewProjection * world;
}
)";

// The light limit is repeated in this text and must equal kMaxLights in the header; lightCount
// must not exceed it. Light directions are used as given, so they must have unit length. Point and
// spot lights fade to nothing at their range: at half of it the factor is (1 - 0.25) squared, or
// 0.5625. A spot also fades between its outer and inner cosines, the inner being the larger.
// Linear fog from 10 to 50 leaves 0.75 of the surface colour at distance 20. The small minimums in
// the divisors avoid dividing by zero.
const char* const kSceneFragmentShader = R"(#version 330 core
const int kMaxLights = 8;
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 faceUv;
in vec3 metrePosition;
in vec3 meshNormal;
uniform vec4 color;
uniform vec3 emission;
uniform int textured;  // 0 none, 1 per metre, 2 per face
uniform vec2 textureScale;
uniform sampler2D surface;
uniform vec3 ambientSky;
uniform vec3 ambientEquator;
uniform vec3 ambientGround;
uniform int lightCount;
uniform int lightType[kMaxLights];  // 0 point, 1 spot, 2 directional
uniform vec3 lightPosition[kMaxLights];
uniform vec3 lightDirection[kMaxLights];
uniform vec3 lightColor[kMaxLights];
uniform float lightRange[kMaxLights];
uniform float lightCosOuter[kMaxLights];
uniform float lightCosInner[kMaxLights];
uniform vec3 cameraPosition;
uniform int fogMode;  // -1 off, 0 linear, 1 exponential, 2 exponential squared
uniform vec3 fogColor;
uniform float fogDensity;
uniform float fogStart;
uniform float fogEnd;
out vec4 fragment;

vec3 Ambient(vec3 n) {
    return n.y >= 0.0 ? mix(ambientEquator, ambientSky, n.y) : mix(ambientEquator, ambientGround, -n.y);
}

float Visibility(float distance) {
    if (fogMode == 0) {
        float span = fogEnd - fogStart;
        return span > 0.0 ? clamp((fogEnd - distance) / span, 0.0, 1.0) : (distance < fogEnd ? 1.0 : 0.0);
    }
    if (fogMode == 1)
        return clamp(exp(-fogDensity * distance), 0.0, 1.0);
    if (fogMode == 2) {
        float thickness = fogDensity * distance;
        return clamp(exp(-thickness * thickness), 0.0, 1.0);
    }
    return 1.0;
}

// The picture's colour here: box-mapped on the mesh's main axes per metre, or the mesh's own uv.
vec4 Surface() {
    if (textured == 0)
        return vec4(1.0);
    vec2 uv = faceUv;
    if (textured == 1) {
        vec3 a = abs(meshNormal);
        uv = a.x >= a.y && a.x >= a.z ? vec2(metrePosition.z * -sign(meshNormal.x), metrePosition.y)
           : a.y >= a.z               ? vec2(metrePosition.x, metrePosition.z * -sign(meshNormal.y))
                                      : vec2(metrePosition.x * sign(meshNormal.z), metrePosition.y);
    }
    uv *= textureScale;
    return texture(surface, vec2(uv.x, 1.0 - uv.y));  // rows are stored from the top
}

void main() {
    vec4 albedo = color * Surface();
    vec3 n = normalize(worldNormal);
    vec3 light = Ambient(n);
    for (int i = 0; i < lightCount; ++i) {
        vec3 toLight;
        float reach = 1.0;
        if (lightType[i] == 2) {
            toLight = -lightDirection[i];
        } else {
            vec3 offset = lightPosition[i] - worldPosition;
            float distance = length(offset);
            toLight = offset / max(distance, 1e-4);
            float fraction = clamp(distance / max(lightRange[i], 1e-4), 0.0, 1.0);
            reach = (1.0 - fraction * fraction) * (1.0 - fraction * fraction);
            if (lightType[i] == 1) {
                float cosine = dot(-toLight, lightDirection[i]);
                reach *= smoothstep(lightCosOuter[i], lightCosInner[i], cosine);
            }
        }
        light += lightColor[i] * max(dot(n, toLight), 0.0) * reach;
    }
    vec3 lit = albedo.rgb * light;
    float visibility = Visibility(length(worldPosition - cameraPosition));
    // Emission goes on after the fog: a lamp glows through the dark.
    fragment = vec4(mix(fogColor, lit, visibility) + emission, albedo.a);
}
)";

// A pixel offset becomes clip space by way of 2 / viewportSize, as the visible range is 2 wide: 4
// pixels of 800 are 0.01. Multiplying by clip.w cancels the later perspective divide, so the shift
// is equally large on screen at every distance. Depth is left as it was.
const char* const kOutlineVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
uniform mat4 modelViewProjection;
uniform vec2 viewportSize;
uniform vec2 offsetPixels;
void main() {
    vec4 clip = modelViewProjection * vec4(position, 1.0);
    clip.xy += offsetPixels * 2.0 / viewportSize * clip.w;
    gl_Position = clip;
}
)";

// Needs nothing from the vertex stage but a position, so it fits any vertex shader.
const char* const kFlatFragmentShader = R"(#version 330 core
uniform vec4 color;
out vec4 fragment;
void main() {
    fragment = color;
}
)";

// Maps window pixels to the range -1 to 1 with the origin at the bottom left: in a window 800
// wide, x = 0 gives -1, 400 gives 0 and 800 gives 1.
const char* const kUiVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
uniform vec2 windowSize;
out vec2 atlasUv;
void main() {
    atlasUv = uv;
    gl_Position = vec4(position / windowSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The cases match GlUi's Fill values. Coverage scales only alpha, so glyph edges fade without
// darkening; a picture multiplies all four channels, so its own alpha counts too.
const char* const kUiFragmentShader = R"(#version 330 core
in vec2 atlasUv;
uniform vec4 color;
uniform int textured;  // 0 flat, 1 font coverage, 2 a picture tinted by the colour
uniform sampler2D atlas;
uniform sampler2D picture;
out vec4 fragment;
void main() {
    if (textured == 2) {
        fragment = color * texture(picture, atlasUv);
        return;
    }
    float coverage = textured == 1 ? texture(atlas, atlasUv).r : 1.0;
    fragment = vec4(color.rgb, color.a * coverage);
}
)";

}  // namespace engine::render::gl
