// The two shader stages: lighting per corner (flat or Gouraud) from an ambient light
// and up to eight directional, point or spot lights; texture, specular and fog per pixel.
#pragma once

namespace rmcore {

// Holds the GLSL text of both stages. The vertex stage lights each corner and passes on colour,
// highlight, texture coordinates and depth; the fragment stage combines them and mixes in fog. The
// vertex shader's light arrays are written with a literal 8, so they and this constant must change
// together, and uLightCount must not exceed it.
constexpr int MaxShaderLights = 8;

// Type 3 lights have only a direction; the others have a position and are skipped beyond their
// range. Attenuation (1, 0.5, 0) at distance 2 gives 1 / (1 + 1) = 0.5. Type 2 also fades between
// two cone angles, by cosine: inner 0.9, outer 0.7 and a corner at 0.8 give half. The 1e-6 floors
// prevent division by zero.
constexpr const char* VertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aFaceNormal;
layout(location = 3) in vec2 aUV;
layout(location = 4) in vec4 aColour;
layout(location = 5) in vec3 aEmissive;
layout(location = 6) in vec4 aSpecular;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uView;
uniform mat4 uProj;
uniform vec3 uCameraPos;
uniform bool uFlat;
uniform bool uLighting;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform int uLightType[8];
uniform vec3 uLightColour[8];
uniform vec3 uLightDir[8];
uniform vec3 uLightPos[8];
uniform vec3 uLightAtt[8];
uniform float uLightRange[8];
uniform vec2 uLightCone[8];
out vec4 vColour;
out vec3 vSpecular;
out vec2 vUV;
out float vDepth;

vec3 safeNormalize(vec3 v) { float l = length(v); return l > 0.0 ? v / l : vec3(0.0); }

void main()
{
    vec4 world = uModel * vec4(aPos, 1.0);
    vec4 eye = uView * world;
    gl_Position = uProj * eye;
    vDepth = eye.z;
    vUV = aUV;
    vSpecular = vec3(0.0);
    if (!uLighting) {
        vColour = aColour;
        return;
    }
    vec3 n = safeNormalize(uNormalMatrix * (uFlat ? aFaceNormal : aNormal));
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 L;
        float att = 1.0;
        if (uLightType[i] == 3) {
            L = -safeNormalize(uLightDir[i]);
        } else {
            vec3 d = uLightPos[i] - world.xyz;
            float dist = length(d);
            if (dist > uLightRange[i]) continue;
            L = safeNormalize(d);
            att = 1.0 / max(uLightAtt[i].x + uLightAtt[i].y * dist + uLightAtt[i].z * dist * dist, 1e-6);
            if (uLightType[i] == 2) {
                float c = dot(-L, safeNormalize(uLightDir[i]));
                float inner = cos(uLightCone[i].x), outer = cos(uLightCone[i].y);
                att *= c >= inner ? 1.0 : (c <= outer ? 0.0 : (c - outer) / max(inner - outer, 1e-6));
            }
        }
        float ndl = max(dot(n, L), 0.0);
        light += uLightColour[i] * ndl * att;
        if (ndl > 0.0 && aSpecular.a > 0.0) {
            vec3 h = safeNormalize(L + safeNormalize(uCameraPos - world.xyz));
            vSpecular += uLightColour[i] * aSpecular.rgb * pow(max(dot(n, h), 0.0), aSpecular.a) * att;
        }
    }
    vColour = vec4(min(aColour.rgb * light + aEmissive, vec3(1.0)), aColour.a);
}
)";

// The highlight is added after the texture, so a dark texture does not dim it. A fog factor of 1
// keeps the colour and 0 gives pure fog: in mode 1, start 10, end 30 and depth 15 give 15 / 20 =
// 0.75. The other modes use uFogParams.z as density. Fog leaves alpha alone.
constexpr const char* FragmentShader = R"(#version 330 core
in vec4 vColour;
in vec3 vSpecular;
in vec2 vUV;
in float vDepth;
uniform sampler2D uTexture;
uniform bool uTextured;
uniform int uFogMode;
uniform vec3 uFogColour;
uniform vec3 uFogParams;
out vec4 fragColour;

void main()
{
    vec4 c = vColour;
    if (uTextured)
        c *= texture(uTexture, vUV);
    c.rgb = min(c.rgb + vSpecular, vec3(1.0));
    if (uFogMode > 0) {
        float f = 1.0;
        if (uFogMode == 1)
            f = clamp((uFogParams.y - vDepth) / max(uFogParams.y - uFogParams.x, 1e-6), 0.0, 1.0);
        else if (uFogMode == 2)
            f = exp(-uFogParams.z * vDepth);
        else
            f = exp(-pow(uFogParams.z * vDepth, 2.0));
        c.rgb = mix(uFogColour, c.rgb, f);
    }
    fragColour = c;
}
)";

} // namespace rmcore
