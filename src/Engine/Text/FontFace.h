// One font file: shapes runs of characters and rasterizes their glyphs.
#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class FontFace;

// Lengths are in ems.
struct ShapedGlyph {
    const FontFace* face = nullptr;
    std::uint32_t id = 0;
    std::uint32_t character = 0; // Index of the character that the glyph stands for.
    float advance = 0;
    Vec2 offset{0};
};

// Rows run from the top; `left` and `top` place the first pixel relative to the pen, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

class FontFace {
public:
    // Throws when the file is missing or no font.
    explicit FontFace(const std::string& file);
    ~FontFace();

    // Appends the glyphs of the characters from `begin` up to `end`.
    void Shape(std::span<const char32_t> text, std::size_t begin, std::size_t end,
               std::vector<ShapedGlyph>& glyphs) const;

    // `outline` grows the glyph by that many pixels on every side.
    GlyphBitmap Rasterize(std::uint32_t glyph, int pixelsPerEm, float outline) const;

    float CapHeight() const;

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

// The baked font files, by name. One of the engine's services.
class FontLibrary {
public:
    explicit FontLibrary(std::filesystem::path folder)
        : _folder(std::move(folder))
    {
    }

    bool Has(const std::string& name) const { return std::filesystem::is_regular_file(FileOf(name)); }
    // Each file is opened once and stays open.
    const FontFace& Open(const std::string& name)
    {
        return _faces.try_emplace(name, FileOf(name).string()).first->second;
    }

private:
    std::filesystem::path FileOf(const std::string& name) const { return _folder / (name + ".ttf"); }

    std::filesystem::path _folder;
    std::map<std::string, FontFace> _faces;
};

} // namespace Engine
