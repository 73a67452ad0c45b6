#include "engine/render/gl/Shaders.h"

namespace engine::render::gl {

const char* const kSceneVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec3 worldNormal;
void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = normalMatrix * normal;
    gl_Position = viewProjection * world;
}
)";

const char* const kSceneFragmentShader = R"(#version 330 core
const int kMaxLights = 8;
in vec3 worldPosition;
in vec3 worldNormal;
uniform vec4 color;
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

void main() {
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
    vec3 lit = color.rgb * light;
    float visibility = Visibility(length(worldPosition - cameraPosition));
    fragment = vec4(mix(fogColor, lit, visibility), color.a);
}
)";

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

const char* const kFlatFragmentShader = R"(#version 330 core
uniform vec4 color;
out vec4 fragment;
void main() {
    fragment = color;
}
)";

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

const char* const kUiFragmentShader = R"(#version 330 core
in vec2 atlasUv;
uniform vec4 color;
uniform int textured;
uniform sampler2D atlas;
out vec4 fragment;
void main() {
    float coverage = textured == 1 ? texture(atlas, atlasUv).r : 1.0;
    fragment = vec4(color.rgb, color.a * coverage);
}
)";

}  // namespace engine::render::gl
