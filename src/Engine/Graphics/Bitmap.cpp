// Saves bitmaps.
#include "Engine/Graphics/Bitmap.h"

#include <stb/stb_image_write.h>

#include <stdexcept>

namespace Engine {

// Packs the red, green and blue of each pixel into a buffer without alpha and writes that as a
// PNG.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file)
{
    std::vector<std::uint8_t> rgb;
    rgb.reserve(bitmap.pixels.size() * 3);
    for (const Pixel pixel : bitmap.pixels) {
        rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
    }
    // The stride of 0 tells stb that rows follow each other without padding.
    if (stbi_write_png(file.c_str(), bitmap.width, bitmap.height, 3, rgb.data(), 0) == 0) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

} // namespace Engine
