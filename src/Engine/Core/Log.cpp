// The engine's log, printed to the standard error stream.
#include "Engine/Core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>

namespace Engine::Log {

namespace {

// Gives each line to the newest living Capture, or else counts it if it is an error and prints it
// through spdlog. Captures form a stack, each remembering the one it displaced, so they must end
// in the reverse order of their creation. A captured error leaves the global count alone.
Capture* capture = nullptr;
Level printLevel = Level::Info;
int errorCount = 0;

spdlog::logger& Logger()
{
    // Built on first use, so that other static initialisers can log too.
    static spdlog::logger logger = [] {
        spdlog::logger made("engine", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%l: %v");
        return made;
    }();
    return logger;
}

} // namespace

void Write(Level level, std::string_view message)
{
    const int errors = level == Level::Error ? 1 : 0;
    if (capture) {
        capture->_lines.emplace_back(message);
        capture->_errors += errors;
        return;
    }
    // Counted before the level is tested, so an unprinted error still counts.
    errorCount += errors;
    if (level >= printLevel) {
        // Indexed by Level, so the order must match that enumeration.
        constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
        Logger().log(LEVELS[static_cast<int>(level)], spdlog::string_view_t(message.data(), message.size()));
    }
}

void SetPrintLevel(Level level)
{
    printLevel = level;
}

int ErrorCount()
{
    return errorCount;
}

Capture::Capture()
    : _outer(std::exchange(capture, this))
{
}

Capture::~Capture()
{
    capture = _outer;
}

bool Capture::Contains(std::string_view text) const
{
    return std::ranges::any_of(_lines,
                               [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace Engine::Log
