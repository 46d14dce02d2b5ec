// The last line of output.
#include "Run/Report.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Quillmoor::Playtest {
namespace {

// Holds the sums of a batch and prints them as one JSON object, with times rounded to tenths, so
// that 12.34 becomes 12.3.
double ToTenths(double seconds)
{
    return std::round(seconds * 10) / 10;
}

} // namespace

// Only ever grows the lists: new entries are 0, and a smaller count leaves what is already there.
void Report::CoverChapters(int count)
{
    const std::size_t size = std::max(attempts.size(), static_cast<std::size_t>(count));
    attempts.resize(size);
    deaths.resize(size);
}

std::string Report::ToJson() const
{
    // The ordered type keeps the keys in this order, and dump without an indent stays on one line.
    return nlohmann::ordered_json{{"runs", runs},
                                  {"finished", finished},
                                  {"continued", continued},
                                  {"errors", errors},
                                  {"stuck", stuck},
                                  {"moves", moves},
                                  {"attempts", attempts},
                                  {"deaths", deaths},
                                  {"scripts", scripts},
                                  {"gameSeconds", ToTenths(gameSeconds)},
                                  {"wallSeconds", ToTenths(wallSeconds)}}
        .dump();
}

} // namespace Quillmoor::Playtest
