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

// Calls into game code, which must not take the frame down with it.
template <class F>
void Guarded(F&& function)
{
    try {
        function();
    } catch (...) {
        ReportError(std::current_exception());
    }
}

} // namespace Engine
