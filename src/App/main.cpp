// Starts the game in a window.
#include "App/App.h"
#include "Engine/Platform/SdlPlatform.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
{
    Engine::SdlPlatformOptions options{.title = "Quillmoor", .folderName = "quillmoor", .version = QUILLMOOR_VERSION};

    CLI::App commandLine("Quillmoor, a card adventure.", "quillmoor");
    commandLine.add_flag("--phone", options.isPhone, "Behave as on a phone");
    commandLine.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(commandLine, argc, argv);

    // A limit on file sizes should fail a save, as a full disk does, and not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        Engine::SdlPlatform platform(options);
        Quillmoor::App(platform).Run();
    } catch (const std::exception& error) {
        std::cerr << "quillmoor: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
