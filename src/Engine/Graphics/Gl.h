// Owners of OpenGL objects. A context must be current for as long as they live.
#pragma once

#include "Engine/Graphics/Bitmap.h"

namespace Engine::Gl {

// RGBA, filtered linearly, without mipmaps.
class Texture {
public:
    Texture(int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    unsigned Id() const { return _id; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    void Upload(const Bitmap& bitmap, int x, int y);

    static int MaxSize();

private:
    unsigned _id = 0;
    int _width;
    int _height;
};

// A texture to draw into.
class Framebuffer {
public:
    Framebuffer(int width, int height);
    ~Framebuffer();

    const Texture& Picture() const { return _picture; }
    bool HasSize(int width, int height) const { return _picture.Width() == width && _picture.Height() == height; }
    void Bind() const;

private:
    Texture _picture;
    unsigned _id = 0;
};

class Program {
public:
    // Throws with the compiler's message.
    Program(const char* vertexSource, const char* fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const;
    int Uniform(const char* name) const;

private:
    unsigned _id;
};

// The picture in the bound framebuffer.
Bitmap ReadPixels(int width, int height);

} // namespace Engine::Gl
