// The engine's log.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
// Lines below this level are not printed (they are still captured and counted).
void SetPrintLevel(Level level);
// How many errors have been logged outside any Capture.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Takes every line in place of the log while it lives.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    int Errors() const { return _errors; }
    bool Contains(std::string_view text) const;

private:
    friend void Write(Level level, std::string_view message);

    Capture* _outer;
    std::vector<std::string> _lines;
    int _errors = 0;
};

} // namespace Engine::Log
