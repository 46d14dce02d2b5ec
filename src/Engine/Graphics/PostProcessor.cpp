// Two full-screen passes: the lens, which reads the scene's picture, and the vignette, which is only laid over it.
#include "Engine/Graphics/PostProcessor.h"

#include <epoxy/gl.h>

#include <cmath>

namespace Engine {
namespace {

// One triangle over the whole screen, which runs from -1 to 1.
constexpr const char* SCREEN_SHADER = R"(
out vec2 place;
void main() {
    place = vec2(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1);
    gl_Position = vec4(place, 0, 1);
})";

// Each sample lies on a spiral, for the blur, and feeds one of three colour bands that spread from the centre.
constexpr const char* LENS_SHADER = R"(
uniform sampler2D picture;
uniform float aberration;
uniform float distortion;
uniform int samples;
uniform vec2 blurOffsets[12];
in vec2 place;
out vec4 result;
void main() {
    float reach = dot(place, place) * 0.5;
    vec2 bent = place * (1.0 + distortion * (reach - step(0.0, distortion)));
    vec3 sum = vec3(0);
    vec3 weights = vec3(0);
    for (int i = 0; i < samples; ++i) {
        float band = float(i % 3);
        vec3 weight = 1.0 - min(abs(vec3(0, 1, 2) - band), 1.0) * min(aberration * reach * 200.0, 0.9);
        vec2 point = bent * (1.0 - aberration * reach * band) + blurOffsets[i];
        sum += textureLod(picture, point * 0.5 + 0.5, 0.0).rgb * weight;
        weights += weight;
    }
    result = vec4(sum / weights, 1);
})";

// Lays the colour on more thickly away from the centre, already multiplied by its alpha. With
// intensity 0.5 and smoothness 0.2, the middle of the right edge has an offset of 0.75, so clear
// is 1 - 0.5625 and the colour covers 0.5625 of its alpha. The floor of 0.01 keeps pow from being
// asked for zero to the power of zero, which is undefined.
constexpr const char* VIGNETTE_SHADER = R"(
uniform vec4 color;
uniform float intensity;
uniform float smoothness;
in vec2 place;
out vec4 result;
void main() {
    vec2 offset = place * intensity * 1.5;
    float clear = pow(max(1.0 - dot(offset, offset), 0.0), max(smoothness * 5.0, 0.01));
    result = vec4(color.rgb, 1) * color.a * (1.0 - clear);
})";

// Effects weaker than this are skipped, along with the passes and the picture they would need.
constexpr float UNNOTICEABLE = 1e-3f;
// What a value of 1 amounts to, in halves of the screen.
constexpr float ABERRATION_SPREAD = 0.02f;
constexpr float BLUR_RADIUS = 0.009f;
constexpr float DISTORTION_BEND = 0.3f;

// One sample for each colour band. The other counts are multiples of three, so that the bands get
// equal shares.
constexpr int BAND_SAMPLES = 3;
constexpr int LOW_BLUR_SAMPLES = 6;
// Must not exceed the length of blurOffsets in the lens shader.
constexpr int BLUR_SAMPLES = 12;
constexpr float GOLDEN_ANGLE = 2.39996f;

// An effect that is absent or inactive is replaced by a default one, so that Begin can read its
// fields without further tests.
template <class Effect>
Effect InForce(const std::optional<Effect>& effect)
{
    return effect && effect->active ? *effect : Effect();
}

} // namespace

// Keeps the settings for End and decides whether the scene needs a picture of its own. The
// vignette alone does not, as it is blended over the screen without reading it. Whether a picture
// exists afterwards is what tells End to run the lens.
void PostProcessor::Begin(const PostEffects& effects, Vec2Int screenSize)
{
    _vignette = InForce(effects.vignette);
    _aberration = InForce(effects.chromaticAberration).intensity;
    _blur = InForce(effects.depthOfField).gaussianMaxRadius;
    _distortion = InForce(effects.lensDistortion).intensity;
    // Distortion bends either way, so its size is what counts.
    if (std::max({_aberration, _blur, std::abs(_distortion)}) < UNNOTICEABLE) {
        _picture.reset();
        return;
    }
    // Has to be read before a picture is made, because creating one binds its framebuffer.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_screenFramebuffer);
    if (!_picture || !_picture->HasSize(screenSize.x, screenSize.y)) {
        _picture.emplace(screenSize.x, screenSize.y);
    }
    _picture->Bind();
}

// The lens goes first: it binds the screen's framebuffer again and overwrites it, so a vignette
// drawn earlier would be lost.
int PostProcessor::End(int qualityLevel)
{
    int drawCalls = 0;
    if (_picture) {
        DrawLens(qualityLevel);
        ++drawCalls;
    }
    if (_vignette.intensity >= UNNOTICEABLE) {
        DrawVignette();
        ++drawCalls;
    }
    return drawCalls;
}

void PostProcessor::DrawLens(int qualityLevel)
{
    const Gl::Texture& picture = _picture->Picture();
    // Without blur, three samples are enough to fill the bands. With it, quality level 0 takes
    // half as many as the others.
    const int samples = _blur < UNNOTICEABLE ? BAND_SAMPLES : qualityLevel == 0 ? LOW_BLUR_SAMPLES : BLUR_SAMPLES;
    // Offsets are in halves of the screen, which are wider than high on a wide one. At 1920 by
    // 1080 and a blur of 1 this gives 0.0050625 by 0.009, which is a circle in pixels.
    const Vec2 radius = Vec2(picture.Height()) / Vec2(picture.Width(), picture.Height()) * _blur * BLUR_RADIUS;
    std::array<Vec2, BLUR_SAMPLES> offsets{};
    for (int i = 0; i < samples; ++i) {
        const auto turn = static_cast<float>(i);
        // The square root spreads the samples evenly over the disc instead of crowding them at its
        // centre. Of 12, the first lies at 0.2 of the radius and the last at 0.98.
        offsets[static_cast<std::size_t>(i)] = Vec2(std::cos(turn * GOLDEN_ANGLE), std::sin(turn * GOLDEN_ANGLE)) *
                                               radius * std::sqrt((turn + 0.5f) / static_cast<float>(samples));
    }

    if (!_lensProgram) {
        _lensProgram.emplace(SCREEN_SHADER, LENS_SHADER);
    }
    _lensProgram->Use();
    glUniform1f(_lensProgram->Uniform("aberration"), std::max(_aberration, 0.0f) * ABERRATION_SPREAD);
    glUniform1f(_lensProgram->Uniform("distortion"), _distortion * DISTORTION_BEND);
    glUniform1i(_lensProgram->Uniform("samples"), samples);
    glUniform2fv(_lensProgram->Uniform("blurOffsets"), samples, &offsets.front().x);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_screenFramebuffer));
    glBindTexture(GL_TEXTURE_2D, picture.Id());
    // The pass replaces what is on the screen, and blending may still be on from the batch.
    glDisable(GL_BLEND);
    // There are no vertex attributes to set up: the shader works out the three corners from the
    // vertex number.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void PostProcessor::DrawVignette()
{
    if (!_vignetteProgram) {
        _vignetteProgram.emplace(SCREEN_SHADER, VIGNETTE_SHADER);
    }
    _vignetteProgram->Use();
    const Color color = _vignette.color;
    glUniform4f(_vignetteProgram->Uniform("color"), color.r, color.g, color.b, color.a);
    glUniform1f(_vignetteProgram->Uniform("intensity"), _vignette.intensity);
    glUniform1f(_vignetteProgram->Uniform("smoothness"), _vignette.smoothness);
    glEnable(GL_BLEND);
    // The shader's colour is already multiplied by alpha, so it is added as it is and only what
    // lies beneath is dimmed.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace Engine
