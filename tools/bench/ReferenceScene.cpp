// Builds and draws the reference frame.
#include "ReferenceScene.h"

#include <epoxy/gl.h>

#include <array>
#include <vector>

namespace Quillmoor::Bench {
namespace {

// One attribute carries both the position, already in clip space, and the texture coordinates. The
// version line must be the very first of the source, so the string starts with it directly.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec4 vertex;
out vec2 uv;
void main() {
    gl_Position = vec4(vertex.xy, 0, 1);
    uv = vertex.zw;
})";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() {
    result = texture(picture, uv);
})";

constexpr int TEXTURE_SIZE = 512;
constexpr int CARD_WIDTH = 115;
constexpr int CARD_HEIGHT = 158;
constexpr int COLUMNS = 12;
constexpr int ROWS = 7;
// Two triangles for each quad: 6 * (1 + 84) = 510. It must match what LayOutQuads produces, since
// Draw relies on it.
constexpr int VERTICES = 6 * (1 + COLUMNS * ROWS);

// Takes pixels counted from the lower left corner and turns them into clip space from -1 to 1: x =
// 640 of 1280 becomes 0. The quad shows the whole texture.
void AddQuad(std::vector<float>& vertices, int left, int bottom, int width, int height)
{
    // Two triangles that share the diagonal from the lower left to the upper right.
    constexpr std::array<std::array<int, 2>, 6> CORNERS{{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}};
    for (const auto [u, v] : CORNERS) {
        vertices.insert(vertices.end(), {2.0f * static_cast<float>(left + u * width) / ReferenceScene::WIDTH - 1,
                                         2.0f * static_cast<float>(bottom + v * height) / ReferenceScene::HEIGHT - 1,
                                         static_cast<float>(u), static_cast<float>(v)});
    }
}

std::vector<float> LayOutQuads()
{
    std::vector<float> vertices;
    // The background goes first: the quads are blended in the order of the buffer, so anything
    // before it would be covered.
    AddQuad(vertices, 0, 0, ReferenceScene::WIDTH, ReferenceScene::HEIGHT);
    for (int card = 0; card < COLUMNS * ROWS; ++card) {
        // Spreads the cards from edge to edge: column 11 starts at 1165 and ends at 1280. Column 1
        // starts at 105, so cards 115 wide overlap their neighbours. Multiplying before dividing
        // keeps the rounding from adding up.
        AddQuad(vertices, card % COLUMNS * (ReferenceScene::WIDTH - CARD_WIDTH) / (COLUMNS - 1),
                card / COLUMNS * (ReferenceScene::HEIGHT - CARD_HEIGHT) / (ROWS - 1), CARD_WIDTH, CARD_HEIGHT);
    }
    return vertices;
}

std::vector<GLubyte> PaintPattern()
{
    std::vector<GLubyte> texels;
    for (int y = 0; y < TEXTURE_SIZE; ++y) {
        for (int x = 0; x < TEXTURE_SIZE; ++x) {
            // The cast keeps the low byte, so x = 300 is stored as 44 and the pattern repeats
            // after 256 texels. Alpha 200 lets what lies beneath shine through.
            texels.insert(texels.end(),
                          {static_cast<GLubyte>(x), static_cast<GLubyte>(y), static_cast<GLubyte>(x ^ y), 200});
        }
    }
    return texels;
}

// Deleting the shader here just marks it; OpenGL keeps it for as long as it is attached to the
// program.
void Attach(GLuint program, GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

ReferenceScene::ReferenceScene()
    : _program(glCreateProgram())
{
    Attach(_program, GL_VERTEX_SHADER, VERTEX_SHADER);
    Attach(_program, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    glLinkProgram(_program);

    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, TEXTURE_SIZE, TEXTURE_SIZE, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 PaintPattern().data());
    // The smaller levels are computed from the image uploaded above, so this must follow it. The
    // filter set next needs them.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);

    const std::vector<float> vertices = LayOutQuads();
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * GLsizeiptr{sizeof(float)}, vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer that is bound at this moment, so Draw need not bind it
    // again. A stride of 0 means that the groups of four floats lie tightly packed.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
}

ReferenceScene::~ReferenceScene()
{
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteTextures(1, &_texture);
    glDeleteProgram(_program);
}

// Binds all that it draws with on each call, and leaves blending switched on and its objects bound
// afterwards.
void ReferenceScene::Draw() const
{
    glViewport(0, 0, WIDTH, HEIGHT);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // With alpha 200 a quad contributes about 78 percent of the colour, and what was drawn before
    // it the other 22.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    // The sampler keeps its initial value 0, so the texture has to be bound to unit 0.
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindVertexArray(_vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, VERTICES);
}

} // namespace Quillmoor::Bench
