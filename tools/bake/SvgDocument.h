// An SVG file, understood just far enough to find its top-level elements and to cut views out of it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Bake {

// In the document's units, with y down.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

struct SvgElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    // All that follows the start tag, the end tag included.
    std::string rest;

    bool Has(const std::string& attribute) const { return attributes.contains(attribute); }
    // Throws unless the attribute holds exactly so many numbers.
    std::vector<float> Numbers(const std::string& attribute, std::size_t count) const;
    std::string StartTag() const;
};

class SvgDocument {
public:
    explicit SvgDocument(const std::filesystem::path& file);

    const SvgElement& Root() const { return _root; }
    Box Page() const { return _page; }
    // The groups of a sheet; none for a single sprite.
    std::vector<const SvgElement*> Parts() const;

    // A document that shows the box at the given size in pixels: of one part alone or, with none, of everything.
    std::string View(const SvgElement* part, Box box, int width, int height) const;

private:
    SvgElement _root;
    std::vector<SvgElement> _children;
    Box _page;
};

} // namespace Bake
