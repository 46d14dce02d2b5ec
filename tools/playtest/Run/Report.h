// What a batch of runs came to.
#pragma once

#include <string>
#include <vector>

namespace Quillmoor::Playtest {

struct Report {
    // Makes room for this many chapters in the two lists.
    void CoverChapters(int count);
    bool IsClean() const { return errors == 0 && stuck == 0; }
    std::string ToJson() const;

    int runs = 0;
    int finished = 0;
    int continued = 0;
    int errors = 0;
    int stuck = 0;
    int moves = 0;
    // By chapter index.
    std::vector<int> attempts;
    std::vector<int> deaths;
    // Class names, in the order in which they first ran.
    std::vector<std::string> scripts;
    double gameSeconds = 0;
    double wallSeconds = 0;
};

} // namespace Quillmoor::Playtest
