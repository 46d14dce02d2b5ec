// quillmoor-bake-art RSVG_CONVERT INPUT.svg OUTPUT.sprites: renders, trims and halves the sprites of one SVG.
#include "Engine/Graphics/SpriteFile.h"
#include "SvgDocument.h"

#include <spawn.h>
#include <stb/stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>

namespace Bake {
namespace {

using Engine::Bitmap;
using Engine::Pixel;

// Four pixels for each unit are sharp on a 4K canvas; larger pieces get what fits the texture size.
constexpr float MAX_DENSITY = 4;
// Limit for the longest side once the density has dropped below MAX_DENSITY.
constexpr float MAX_PIXELS = 4090;
// Full density has a stricter limit: a piece 650 units long comes to exactly 2600 pixels and keeps
// density 4, while one of 651 units falls to density 2 and 1302 pixels.
constexpr float MAX_PIXELS_AT_MAX_DENSITY = 2600;
// The chain of levels ends with the first one whose longer side is no more than this.
constexpr int SMALLEST_LEVEL = 12;
constexpr float SURVEY_PIXELS = 400;
// In units of the document, not in pixels of the survey.
constexpr int CLEAR_MARGIN = 3;

// Rounds up, so that a last fraction of a pixel is still covered: 5 units at density 0.5 give 3
// pixels. The floor of 1 keeps an image from having no size.
int Scaled(int units, float density)
{
    return std::max(1, static_cast<int>(std::ceil(static_cast<float>(units) * density)));
}

// Halves the density until the longest side fits, so the result is a power of two and 1 / density
// is a whole number whenever it is below 1; BakeOne relies on that. 3000 units would need 12000
// pixels at 4 and 6000 at 2, and settle at density 1.
float DensityFor(Box box)
{
    const auto longest = static_cast<float>(std::max(box.Width(), box.Height()));
    float density = MAX_DENSITY;
    while (longest * density > (density == MAX_DENSITY ? MAX_PIXELS_AT_MAX_DENSITY : MAX_PIXELS)) {
        density /= 2;
    }
    return density;
}

// An odd last row or column counts twice.
Bitmap Halve(const Bitmap& source)
{
    // Rounds up, so a side of 5 becomes 3 and a side of 1 stays 1.
    Bitmap half((source.width + 1) / 2, (source.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        // With 5 source rows, y = 2 would read rows 4 and 5; the clamp makes it read row 4 twice
        // instead of running past the end.
        const int lower = std::min(2 * y + 1, source.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, source.width - 1);
            // The bytes are added as int, so four times 255 does not overflow, and the 2 rounds to
            // the nearest value: 1 + 2 + 2 + 2 gives 9 / 4 = 2. A plain mean is right here because
            // the colours are premultiplied: a clear pixel adds no colour of its own.
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                return static_cast<std::uint8_t>((source.At(2 * x, 2 * y).*channel + source.At(right, 2 * y).*channel +
                                                  source.At(2 * x, lower).*channel + source.At(right, lower).*channel +
                                                  2) /
                                                 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

// PNG stores colour independent of alpha. Multiplying it in at loading lets Halve average the
// channels separately without bleeding the hidden colour of clear pixels into the edges.
Bitmap LoadPremultiplied(const std::string& png)
{
    int width = 0;
    int height = 0;
    // The 4 asks for RGBA whatever channels the file has, which the fixed stride of the loop below
    // depends on. The pointer frees the bytes even if making the bitmap throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(png.c_str(), &width, &height, nullptr, 4),
                                                          stbi_image_free);
    if (!bytes) {
        throw std::runtime_error("cannot read " + png);
    }
    Bitmap bitmap(width, height);
    const stbi_uc* in = bytes.get();
    for (Pixel& pixel : bitmap.pixels) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 is 25727 / 255 = 100. Alpha 255
        // leaves a colour unchanged and alpha 0 makes it 0.
        const auto times = [&](int channel) { return static_cast<std::uint8_t>((in[channel] * in[3] + 127) / 255); };
        pixel = {times(0), times(1), times(2), in[3]};
        in += 4;
    }
    return bitmap;
}

// Renders each sprite twice: a coarse survey of the whole page to find the ink, then the ink alone
// at its final density. Both go through the same two scratch files, so renders must follow one
// another, and two bakers must not share a scratch name at the same time.
class Baker {
public:
    Baker(std::string renderer, const std::filesystem::path& input, std::string scratch)
        : _renderer(std::move(renderer))
        , _document(input)
        , _scratch(std::move(scratch))
    {
    }

    // A null part stands for the whole document, which is baked as one sprite when Parts finds no
    // sheet.
    std::vector<Engine::BakedSprite> BakeAll() const
    {
        std::vector<Engine::BakedSprite> sprites;
        for (const SvgElement* part : _document.Parts()) {
            sprites.push_back(BakeOne(part));
        }
        if (sprites.empty()) {
            sprites.push_back(BakeOne(nullptr));
        }
        return sprites;
    }

private:
    // The frame is what the measures refer to; the levels hold just the ink inside it. For a part
    // the two are the same box.
    Engine::BakedSprite BakeOne(const SvgElement* part) const
    {
        const SvgElement& element = part != nullptr ? *part : _document.Root();
        Box ink = FindInk(part);
        const float density = DensityFor(ink);
        if (density < 1) {
            // Whole pixels must cover the box exactly.
            const auto step = static_cast<int>(1 / density);
            // At density 0.5 the step is 2, so a box 5001 units wide gives up its last unit and
            // 5000 units become exactly 2500 pixels. This has to happen before the measures are
            // taken, or they would disagree with the image.
            ink.right -= ink.Width() % step;
            ink.bottom -= ink.Height() % step;
        }
        // A single sprite keeps the size of its page, clear surroundings included; a part has no
        // page of its own.
        const Box frame = part != nullptr ? ink : _document.Page();

        Engine::BakedSprite sprite;
        // The id is there, since Parts leaves out groups without one.
        sprite.part = part != nullptr ? part->attributes.at("id") : "";
        Engine::SpriteMeasures& measures = sprite.measures;
        measures.width = static_cast<float>(frame.Width());
        measures.height = static_cast<float>(frame.Height());
        measures.pivotX = measures.width / 2;
        measures.pivotY = measures.height / 2;
        // The attribute is in document coordinates with y down, the measure counts up from the
        // lower left corner of the frame: with the frame's bottom at 100, a pivot at y 80 is 20
        // high.
        if (element.Has("data-pivot")) {
            const auto pivot = element.Numbers("data-pivot", 2);
            measures.pivotX = pivot[0] - static_cast<float>(frame.left);
            measures.pivotY = static_cast<float>(frame.bottom) - pivot[1];
        }
        // The order in the attribute is left, top, right, bottom, in document units.
        if (element.Has("data-border")) {
            const auto border = element.Numbers("data-border", 4);
            measures.borderLeft = border[0];
            measures.borderTop = border[1];
            measures.borderRight = border[2];
            measures.borderBottom = border[3];
        }
        measures.inkLeft = static_cast<float>(ink.left - frame.left);
        measures.inkBottom = static_cast<float>(frame.bottom - ink.bottom);
        measures.inkWidth = static_cast<float>(ink.Width());
        measures.inkHeight = static_cast<float>(ink.Height());
        measures.density = density;

        sprite.levels.push_back(Render(part, ink, density));
        // Each level is made from the one before: 100x40 is followed by 50x20, 25x10, 13x5 and
        // 7x3, where it ends.
        while (std::max(sprite.levels.back().width, sprite.levels.back().height) > SMALLEST_LEVEL) {
            sprite.levels.push_back(Halve(sprite.levels.back()));
        }
        return sprite;
    }

    // The painted area and a clear margin. A side that is painted from end to end gets none: it is a hard edge, meant
    // to meet a neighbour or the rim of the screen.
    Box FindInk(const SvgElement* part) const
    {
        const Box page = _document.Page();
        const float longest = static_cast<float>(std::max(page.Width(), page.Height()));
        // The survey has at most one pixel for each unit. A page 1600 units long is surveyed at
        // 0.25, so each pixel stands for 4 units.
        const Bitmap survey = Render(part, page, std::min(1.0f, SURVEY_PIXELS / longest));

        // Starts inside out, so that the first painted pixel sets all four sides and a blank
        // survey is left with a width below zero.
        Box seen{survey.width, survey.height, 0, 0};
        // Four counters of painted pixels along the edges, not a position.
        Box paintedOnEdge;
        for (int y = 0; y < survey.height; ++y) {
            for (int x = 0; x < survey.width; ++x) {
                if (survey.At(x, y).a != 0) {
                    // Rows are visited from the top down, so the latest painted row is also the
                    // lowest and needs no max.
                    seen = {std::min(seen.left, x), std::min(seen.top, y), std::max(seen.right, x + 1), y + 1};
                    paintedOnEdge.left += x == 0;
                    paintedOnEdge.top += y == 0;
                    paintedOnEdge.right += x == survey.width - 1;
                    paintedOnEdge.bottom += y == survey.height - 1;
                }
            }
        }
        // Nothing is painted. A box of one unit keeps the later sizes and the density above zero.
        if (seen.Width() <= 0) {
            return {0, 0, 1, 1};
        }

        const auto margin = [](int painted, int length) { return painted == length ? 0 : CLEAR_MARGIN; };
        // Both round outwards, so the box holds all of each painted survey pixel. With 1000 units
        // on 400 pixels, a left side at pixel 3 becomes unit 7 and a right side at pixel 5 becomes
        // unit 13.
        const auto down = [](int pixel, int units, int pixels) { return pixel * units / pixels; };
        const auto up = [](int pixel, int units, int pixels) { return (pixel * units + pixels - 1) / pixels; };
        // The left and right edges are as long as the survey is high, the top and bottom as long
        // as it is wide. Paint that touches an edge in part still gets its margin, so the box can
        // reach past the page, for instance to -3.
        return {down(seen.left, page.Width(), survey.width) - margin(paintedOnEdge.left, survey.height),
                down(seen.top, page.Height(), survey.height) - margin(paintedOnEdge.top, survey.width),
                up(seen.right, page.Width(), survey.width) + margin(paintedOnEdge.right, survey.height),
                up(seen.bottom, page.Height(), survey.height) + margin(paintedOnEdge.bottom, survey.width)};
    }

    Bitmap Render(const SvgElement* part, Box box, float density) const
    {
        // The argument list needs writable characters, which the const members cannot give, so the
        // strings are local copies.
        std::string renderer = _renderer;
        std::string svg = _scratch + ".svg";
        const std::string png = _scratch + ".png";
        std::string output = "--output=" + png;
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the renderer starts.
        std::ofstream(svg) << _document.View(part, box, Scaled(box.Width(), density), Scaled(box.Height(), density));

        char* arguments[] = {renderer.data(), output.data(), svg.data(), nullptr};
        pid_t child = 0;
        int status = 0;
        // The order matters: the child is waited for only once it has started, and status is read
        // only after the wait. A status other than 0 covers an error code as well as an end by a
        // signal.
        if (posix_spawnp(&child, renderer.c_str(), nullptr, nullptr, arguments, environ) != 0 ||
            waitpid(child, &status, 0) < 0 || status != 0) {
            throw std::runtime_error(renderer + " failed");
        }
        Bitmap bitmap = LoadPremultiplied(png);
        std::filesystem::remove(svg);
        std::filesystem::remove(png);
        return bitmap;
    }

    std::string _renderer;
    SvgDocument _document;
    // Path prefix of the temporary .svg and .png files.
    std::string _scratch;
};

} // namespace
} // namespace Bake

// Ends with 2 for wrong usage, 1 when baking or writing throws, and 0 on success.
int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "Usage: quillmoor-bake-art RSVG_CONVERT INPUT.svg OUTPUT.sprites\n";
        return 2;
    }
    try {
        // Made absolute so that a bare file name has a parent directory too.
        const std::filesystem::path output = std::filesystem::absolute(argv[3]);
        std::filesystem::create_directories(output.parent_path());
        // All sprites are baked before Write is entered, so an error in the art leaves an earlier
        // output file as it was. The scratch files lie beside the output, which is why its
        // directory is created first.
        Engine::SpriteFile::Write(output, Bake::Baker(argv[1], argv[2], output.string()).BakeAll());
    } catch (const std::exception& error) {
        std::cerr << argv[2] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
