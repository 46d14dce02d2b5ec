// What becomes of an error that has no caller to go to.
#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

namespace Engine {

// An error the game cannot play on after. Wherever it is raised, it comes out of the frame.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Logs the error of whatever kind, after the name of its `source` if one is given, or keeps it for RethrowFatalError.
void ReportError(const std::exception_ptr& error, std::string_view source = {});
void RethrowFatalError();

// Calls into game code, which must not take the frame down with it, and tells whether it ran to its end.
template <class F>
bool Guarded(F&& function, std::string_view source = {})
{
    try {
        function();
        return true;
    } catch (...) {
        ReportError(std::current_exception(), source);
        return false;
    }
}

} // namespace Engine
