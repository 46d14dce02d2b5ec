// quillmoor-playtest: plays the game through the pointer, or checks its content. See docs/playtest.md.
#include "Check/ContentCheck.h"
#include "Engine/Core/Log.h"
#include "Run/Batch.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

using namespace Quillmoor::Playtest;

// Reads the command line, checks the content, plays a batch unless only the check is wanted, and
// prints the report on standard output. Options holds beside the batch what BatchOptions can't
// take as it is typed: Play turns the size into width and height, and the file name into an open
// stream. After that the exit code is 0 only if the report has no errors and no stuck runs.
struct Options {
    BatchOptions batch;
    std::pair<int, int> size{1280, 720};
    std::filesystem::path traceFile;
    bool checksOnly = false;
    bool printsWarnings = false;
};

void DeclareOptions(CLI::App& commandLine, Options& options)
{
    // Static, because the callback below runs during parsing, when this function has already
    // returned. The check turns unknown names away before at() would throw.
    static const std::map<std::string, PlayerKind> PLAYERS{
        {"careful", PlayerKind::Careful}, {"random", PlayerKind::Random}, {"monkey", PlayerKind::Monkey}};
    BatchOptions& batch = options.batch;

    commandLine
        .add_option_function<std::string>(
            "--player", [&batch](const std::string& name) { batch.player = PLAYERS.at(name); }, "Who plays")
        ->check(CLI::IsMember(PLAYERS))
        ->default_str("careful");
    // Holds for the options added from here on, whose defaults then show in the help, until it is
    // switched off again below.
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--seed", batch.seed, "Run k uses this seed + k");
    commandLine.add_option("--runs", batch.runs, "How many runs to play")->check(CLI::NonNegativeNumber);
    commandLine.add_option("--chapters", batch.chapters, "A run is finished on entering the chapter of this index")
        ->check(CLI::NonNegativeNumber);
    commandLine.add_option("--minutes", batch.minutes, "A run also ends after this much game time")
        ->check(CLI::NonNegativeNumber);
    commandLine.add_option("--language", batch.device.language, "The system's language");
    commandLine.option_defaults()->always_capture_default(false);
    commandLine.add_flag("--phone", batch.device.isPhone, "Play with a finger, as on a phone");
    // The delimiter splits 1280x720 into the two numbers of the pair, and each has to be positive.
    commandLine.add_option("--size", options.size, "The screen, such as 1280x720")
        ->delimiter('x')
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--prefs", batch.device.dataFolder, "The preferences folder; otherwise a fresh one per run");
    commandLine.add_flag("--continue", batch.pressesContinue, "Press Continue in place of New Game");
    commandLine.add_option("--content", batch.folders.content, "Other content")->check(CLI::ExistingDirectory);
    commandLine.add_flag("--check-content", options.checksOnly, "Only load and check the content");
    commandLine.add_flag("--warnings", options.printsWarnings, "Print the game's warnings as well as its errors");
    commandLine.add_option("--shots", batch.shotsFolder, "Save a PNG of each new screen, deck and line here");
    commandLine.add_option("--trace", options.traceFile, "Write a line of JSON for every move to this file");
}

Report Play(Options options)
{
    std::tie(options.batch.device.width, options.batch.device.height) = options.size;
    // Lives here because the batch only borrows a pointer to it, so it must last until PlayBatch
    // returns.
    std::ofstream trace;
    if (!options.traceFile.empty()) {
        trace.open(options.traceFile);
        // Fails before the first run, so no batch is played without the trace that was asked for.
        if (!trace) {
            throw std::runtime_error("Cannot write " + options.traceFile.string());
        }
        options.batch.trace = &trace;
    }
    return PlayBatch(options.batch);
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App commandLine("Plays the game through the pointer, or checks its content.", "quillmoor-playtest");
    DeclareOptions(commandLine, options);
    // Returns from main by itself on --help or a bad argument, and then no report is printed.
    CLI11_PARSE(commandLine, argc, argv);
    Engine::Log::SetPrintLevel(options.printsWarnings ? Engine::Log::Level::Warning : Engine::Log::Level::Error);

    Report report;
    try {
        const std::vector<std::string> problems = CheckContent(options.batch.folders);
        for (const std::string& problem : problems) {
            std::cerr << problem << '\n';
        }
        // Faulty content is still played, to show what comes of the fault.
        if (!options.checksOnly) {
            report = Play(options);
        }
        // Added after playing, because Play's result replaces the whole report. Two errors in the
        // runs and three problems make 5.
        report.errors += static_cast<int>(problems.size());
    } catch (const std::exception& error) {
        std::cerr << "quillmoor-playtest: " << error.what() << '\n';
        // The report is still the empty one here, as the exception came before Play's result was
        // assigned. It is printed all the same, with one error.
        ++report.errors;
    }
    std::cout << report.ToJson() << '\n';
    return report.IsClean() ? 0 : 1;
}
