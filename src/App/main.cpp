// Starts the game in a window.
#include "App/App.h"
#include "App/SceneTable.h"
#include "Engine/Platform/SdlPlatform.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
{
    Engine::SdlPlatformOptions options{.title = "Quillmoor", .folderName = "quillmoor", .version = QUILLMOOR_VERSION};

    CLI::App commandLine("Quillmoor, a card adventure.", "quillmoor");
    commandLine.add_flag("--phone", options.isPhone, "Behave as on a phone");
    std::string scene;
    std::vector<std::string> sceneNames;
    for (const auto& [name, content] : Quillmoor::DeveloperScenes()) {
        sceneNames.push_back(name);
    }
    commandLine.add_option("--scene", scene, "Open a developer scene")->check(CLI::IsMember(sceneNames));
    commandLine.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(commandLine, argc, argv);

    // A limit on file sizes should fail a save, as a full disk does, and not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        Engine::SdlPlatform platform(options);
        Quillmoor::App app(platform);
        if (!scene.empty()) {
            app.GetWorld().LoadScene(scene).Forget(); // Takes the place of the first scene, which has yet to load.
        }
        app.Run();
    } catch (const std::exception& error) {
        std::cerr << "quillmoor: " << error.what() << '\n';
        Engine::ShowFatalError(options.title, error.what());
        return 1;
    }
    return 0;
}
