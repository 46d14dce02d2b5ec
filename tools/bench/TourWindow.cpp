// quillmoor-tour-window menu|chapters: the game in its real window. It ends once it has shown the menu, or a map, a
// stage and a shop of every chapter.
#include "Engine/Platform/SdlPlatform.h"
#include "Tour.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    using Quillmoor::Bench::Tour;

    const std::string_view goal = argc == 2 ? argv[1] : "";
    if (goal != "menu" && goal != "chapters") {
        std::cerr << "Usage: quillmoor-tour-window menu|chapters\n";
        return 2;
    }

    Engine::SdlPlatform platform({.title = "Quillmoor", .folderName = "quillmoor-tour", .version = "0.0.0"});
    Tour tour(platform);
    if (goal == "chapters") {
        tour.StartRun(0);
        for (int chapter = 0; chapter < Tour::CHAPTERS; ++chapter) {
            tour.VisitChapter(chapter, [&] { tour.Settle(); });
        }
    }
    glFinish();
    std::_Exit(0); // Closing down is no part of starting up.
}
