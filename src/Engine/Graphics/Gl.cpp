// Creates and frees OpenGL objects.
#include "Engine/Graphics/Gl.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace Engine::Gl {
namespace {

// Ties OpenGL names to C++ objects: constructors create them, destructors delete them, and failed
// shaders surface as exceptions. Creating or uploading to a texture leaves it bound, and creating
// a framebuffer leaves that bound too, so callers that care must bind their own again. A Program
// is built by running Attach for each of its two stages and then linking. ReadPixels works on
// whatever framebuffer is bound when it is called.
void Attach(GLuint program, GLenum stage, const char* source)
{
    // OpenGL joins the two strings into one source. The version has to come first, so the shaders
    // passed in must not state their own.
    const std::array<const char*, 2> sources{"#version 300 es\nprecision highp float;\n", source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and goes away with its program, so its status
    // can still be read below.
    glDeleteShader(shader);

    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == 0) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw std::runtime_error(std::string("Cannot compile a shader: ") + message.data());
    }
}

} // namespace

Texture::Texture(int width, int height)
    : _width(width)
    , _height(height)
{
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    // This fixes the size and format for good, with a single level. Upload can only replace pixels
    // within it.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture()
{
    glDeleteTextures(1, &_id);
}

// The bitmap must fit inside the texture at the given place, or OpenGL rejects the whole upload.
void Texture::Upload(const Bitmap& bitmap, int x, int y)
{
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

int Texture::MaxSize()
{
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

Framebuffer::Framebuffer(int width, int height)
    : _picture(width, height)
{
    glGenFramebuffers(1, &_id);
    // The attachment below goes to the bound framebuffer, so this one has to be bound first.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Id(), 0);
}

Framebuffer::~Framebuffer()
{
    glDeleteFramebuffers(1, &_id);
}

void Framebuffer::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _id);
}

Program::Program(const char* vertexSource, const char* fragmentSource)
    : _id(glCreateProgram())
{
    Attach(_id, GL_VERTEX_SHADER, vertexSource);
    Attach(_id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_id);
    GLint isLinked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (isLinked == 0) {
        throw std::runtime_error("Cannot link a shader");
    }
}

Program::~Program()
{
    glDeleteProgram(_id);
}

void Program::Use() const
{
    glUseProgram(_id);
}

int Program::Uniform(const char* name) const
{
    // An unknown name, or one the linker dropped as unused, gives -1, which the glUniform calls
    // silently ignore.
    return glGetUniformLocation(_id, name);
}

Bitmap ReadPixels(int width, int height)
{
    Bitmap bitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL gives the bottom row first, so rows are swapped in pairs to put the top first. With a
    // height of 5, rows 0 and 1 change places with 4 and 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
    }
    return bitmap;
}

} // namespace Engine::Gl
