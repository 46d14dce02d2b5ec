// The content check's rules, by subject. All of them need everything loaded.
#pragma once

#include "Check/Findings.h"

namespace Quillmoor::Playtest {

// The hero's stats, the cards and their lists, and the timings that scripts count on.
void CheckCards(Findings& findings);
// Decks, fields and shops.
void CheckPoints(Findings& findings);
void CheckMaps(Findings& findings);
void CheckDialogues(Findings& findings);
// What the first three tutorials need of their decks, and of the hero who comes to them.
void CheckTutorials(Findings& findings);
// The same for the boss and the Doc's two scenes.
void CheckScenes(Findings& findings);

// The translations in this folder, against English.
std::vector<std::string> CheckTranslations(const std::filesystem::path& localeFolder);

} // namespace Quillmoor::Playtest
