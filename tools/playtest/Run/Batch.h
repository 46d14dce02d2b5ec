// Plays run after run, each in a game of its own, from the main menu on.
#pragma once

#include "Driver/GameDriver.h"
#include "Run/Report.h"

namespace Quillmoor::Playtest {

enum class PlayerKind { Careful, Random, Monkey };

struct BatchOptions {
    PlayerKind player = PlayerKind::Careful;
    std::uint64_t seed = 1;
    int runs = 1;
    int chapters = 4; // A run is finished on entering the chapter of this index.
    double minutes = 240;
    bool pressesContinue = false;
    VirtualPlatformOptions device;
    Folders folders = FindFolders();
    std::filesystem::path shotsFolder; // Empty: no pictures.
    std::ostream* trace = nullptr;
};

// A run that fails is named on the standard error stream, and the batch goes on.
Report PlayBatch(const BatchOptions& options);

} // namespace Quillmoor::Playtest
