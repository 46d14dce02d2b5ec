// Saves a picture of each new screen, deck, tutorial step and line of dialogue. It never changes the run.
#pragma once

#include "Driver/GameDriver.h"

#include <set>

namespace Quillmoor::Playtest {

class Shots final : public IObserver {
public:
    // The files are named by seed, number and subject, so that they sort in the order they were seen.
    Shots(const GameDriver& driver, std::filesystem::path folder, std::uint64_t seed);

    // Of this moment, whatever it shows.
    void Save(std::string_view name);

    void OnSceneEntered() override;
    void OnFrameEnded() override;
    void OnPressing() override { SaveIfNew(); }

private:
    struct Subject {
        bool operator==(const Subject&) const = default;

        std::string name;   // Empty while nothing is worth a picture.
        std::string detail; // Tells subjects of the same name apart.
    };

    Subject Look() const;
    void SaveIfNew();

    const GameDriver& _driver;
    std::filesystem::path _folder;
    std::uint64_t _seed;
    int _count = 0;
    Ref<SceneObject> _tutorialScreen;
    Subject _subject;
    double _seenSince = 0;
    std::set<std::string> _savedInScene;
};

} // namespace Quillmoor::Playtest
