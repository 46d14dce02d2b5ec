// A small scanner of XML tags. Judging the rest of the document is left to the renderer.
#include "SvgDocument.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Bake {
namespace {

constexpr const char* SPACE = " \t\r\n";

// Turns a failed search into an exception, so that the callers can index the text with the result
// straight away.
std::size_t Found(std::size_t position)
{
    if (position == std::string::npos) {
        throw std::runtime_error("the XML is cut short");
    }
    return position;
}

// Reads the start tag that opens at `at`, and moves past it.
SvgElement ReadStartTag(const std::string& text, std::size_t& at)
{
    SvgElement element;
    // At this point the position is still on the opening bracket, hence the + 1 for the name.
    const std::size_t nameEnd = Found(text.find_first_of(" \t\r\n/>", at));
    element.name = text.substr(at + 1, nameEnd - at - 1);
    at = Found(text.find_first_not_of(SPACE, nameEnd));
    // Each round begins on the first character of a key and ends on the next key, the slash or the
    // closing bracket.
    while (text[at] != '/' && text[at] != '>') {
        const std::string key = text.substr(at, Found(text.find_first_of(" \t\r\n=", at)) - at);
        const std::size_t open = Found(text.find_first_of("\"'", at));
        // The value ends at the same kind of quote that opened it, so the other kind may occur
        // inside. It is stored raw, entities included, and can be written back unchanged.
        const std::size_t close = Found(text.find(text[open], open + 1));
        element.attributes[key] = text.substr(open + 1, close - open - 1);
        at = Found(text.find_first_not_of(SPACE, close + 1));
    }
    // Leaves the position just behind the closing bracket; the constructor looks two characters
    // back from there for the slash of an empty element.
    at = Found(text.find('>', at)) + 1;
    return element;
}

} // namespace

// Commas count as spaces, so "0,0 64 32" holds four numbers. Reading stops at the first thing that
// is no number, and a missing attribute holds none, so both usually end in the exception.
std::vector<float> SvgElement::Numbers(const std::string& attribute, std::size_t count) const
{
    std::string text = Has(attribute) ? attributes.at(attribute) : "";
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) {
        numbers.push_back(number);
    }
    if (numbers.size() != count) {
        throw std::runtime_error(attribute + " of <" + name + "> must hold " + std::to_string(count) + " numbers");
    }
    return numbers;
}

std::string SvgElement::StartTag() const
{
    std::string tag = "<" + name;
    // The attributes come out sorted by name, not in the order of the file.
    for (const auto& [key, value] : attributes) {
        // A value read from the file cannot contain the quote that enclosed it, so one of the two
        // kinds fits.
        const char quote = value.find('"') == std::string::npos ? '"' : '\'';
        tag.append(" ").append(key).append("=").append(1, quote).append(value).append(1, quote);
    }
    // The tag is written open even for an element that was empty in the file; its rest supplies
    // the end tag.
    return tag + ">";
}

// Goes through the tags once and counts how many elements are open. The first level becomes the
// root, the second the children, and anything deeper is kept as raw text in the rest of its child.
// Text directly inside the root is not kept.
SvgDocument::SvgDocument(const std::filesystem::path& file)
{
    std::ostringstream buffer;
    buffer << std::ifstream(file).rdbuf();
    const std::string text = buffer.str();

    int depth = 0;
    std::size_t childBody = 0;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at)) {
        const auto opensWith = [&](std::string_view start) { return text.compare(at, start.size(), start) == 0; };
        if (opensWith("<!") || opensWith("<?")) {
            // Skips comments, CDATA and declarations as a whole, so that tags inside them are not
            // counted. The position stays on the end marker, which holds no opening bracket, so
            // the next search moves on.
            at = Found(text.find(opensWith("<!--") ? "-->" : opensWith("<![") ? "]]>" : ">", at));
        } else if (opensWith("</")) {
            at = Found(text.find('>', at)) + 1;
            // Back at depth 1, a child of the root has just been closed. In
            // <svg><g><path/></g></svg> the depth goes 1, 2, stays 2 for the path, and returns to
            // 1 at </g>, whose rest is then "<path/></g>".
            if (--depth == 1) {
                _children.back().rest = text.substr(childBody, at - childBody);
            }
        } else {
            SvgElement element = ReadStartTag(text, at);
            // This stands for an empty element; one with content gets its real rest when its end
            // tag is reached.
            element.rest = "</" + element.name + ">";
            if (depth == 0) {
                _root = element;
            } else if (depth == 1) {
                _children.push_back(element);
                childBody = at;
            }
            depth += text[at - 2] == '/' ? 0 : 1;
        }
    }
    // An empty or unreadable file ends here as well, since the root then has no name.
    if (depth != 0 || _root.name != "svg") {
        throw std::runtime_error("not a whole SVG document");
    }

    // With the origin at 0 0, a distance from the page's corner is also a coordinate, which the
    // search for the ink builds on.
    const auto viewBox = _root.Numbers("viewBox", 4);
    if (viewBox[0] != 0 || viewBox[1] != 0 || viewBox[2] <= 0 || viewBox[3] <= 0) {
        throw std::runtime_error("the viewBox must start at 0 0 and have a size");
    }
    // A fraction of a unit is rounded up, so that the page covers the whole drawing.
    _page = {0, 0, static_cast<int>(std::ceil(viewBox[2])), static_cast<int>(std::ceil(viewBox[3]))};
}

// The pointers lead into this document and last as long as it does. One data-pivot on a single
// group is enough to make a sheet, and then the groups without a pivot are parts too.
std::vector<const SvgElement*> SvgDocument::Parts() const
{
    std::vector<const SvgElement*> parts;
    for (const SvgElement& child : _children) {
        if (child.name == "g" && child.Has("id")) {
            parts.push_back(&child);
        }
    }
    const bool isSheet = std::ranges::any_of(parts, [](const SvgElement* part) { return part->Has("data-pivot"); });
    return isSheet ? parts : std::vector<const SvgElement*>();
}

// The part is recognised by its address, so it must be a pointer from Parts and not a copy.
// Without an aspect ratio to preserve, the box fills the given pixels exactly even where rounding
// up has changed its proportions slightly.
std::string SvgDocument::View(const SvgElement* part, Box box, int width, int height) const
{
    // The page stays the viewport, so that percentages keep their meaning; an outer document frames the box.
    SvgElement page = _root;
    // With its size equal to the page and no viewBox, one unit of the inner document is one unit
    // of the outer one, and the box can be given in page units.
    page.attributes["width"] = std::to_string(_page.Width());
    page.attributes["height"] = std::to_string(_page.Height());
    page.attributes.erase("viewBox");

    std::ostringstream view;
    view << R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" width=")" << width << R"(" height=")"
         << height << R"(" viewBox=")" << box.left << ' ' << box.top << ' ' << box.Width() << ' ' << box.Height()
         << R"(">)" << page.StartTag();
    for (const SvgElement& child : _children) {
        SvgElement copy = child;
        if (&child == part) {
            // A spare part, such as closed eyes, is hidden in the assembled figure.
            copy.attributes.erase("display");
            copy.attributes.erase("visibility");
        }
        // The other parts become definitions: unseen, but still there to be used.
        const bool isHidden = part != nullptr && &child != part;
        // The children keep their order, and with it which of them is painted on top.
        view << (isHidden ? "<defs>" : "") << copy.StartTag() << copy.rest << (isHidden ? "</defs>" : "");
    }
    view << "</svg></svg>";
    return view.str();
}

} // namespace Bake
