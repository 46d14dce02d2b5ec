// What becomes of an error that has no caller to go to.
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// An error the game cannot play on after. Wherever it is raised, it comes out at the end of the frame.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message of an error of whatever kind.
std::string DescribeError(const std::exception_ptr& error);
bool IsFatal(const std::exception_ptr& error);

// Logs the error of whatever kind, after the name of its `source` if one is given. A fatal one is kept instead, in
// the world's slot, and is logged only where there is no world.
void ReportError(const std::exception_ptr& error, std::string_view source = {});

// From inside a catch block: raises the error again, a fatal one as it is and any other as a runtime_error whose
// message begins with `what`.
[[noreturn]] void RethrowNaming(std::string_view what);

// Calls into game code, which must not take the frame down with it, and tells whether it ran to its end. `source` is a
// name, or what makes one, which is then made only for an error.
template <class F, class Source = std::string_view>
bool Guarded(F&& function, const Source& source = {})
{
    try {
        function();
        return true;
    } catch (...) {
        if constexpr (std::is_invocable_v<const Source&>) {
            ReportError(std::current_exception(), source());
        } else {
            ReportError(std::current_exception(), source);
        }
        return false;
    }
}

// For game code that answers an ordinary failure itself, as a save does that finds the disk full: runs `operation`,
// logs its error, of whatever kind, as a warning after `failure`, and tells that it failed. A fatal error passes
// through: it is no failure of the operation's, but a fault of the game's.
bool Attempt(std::string_view failure, const std::function<void()>& operation);

// Where a world keeps the first fatal error that was raised with no caller to take it, until its frame ends; any other
// raised meanwhile is logged. The newest slot takes the errors, as the one world does.
class FatalErrorSlot {
public:
    FatalErrorSlot();
    ~FatalErrorSlot();
    FatalErrorSlot(const FatalErrorSlot&) = delete;
    FatalErrorSlot& operator=(const FatalErrorSlot&) = delete;

    // Raises the kept error. Each error comes out or is logged once, however often it is reported: through every task
    // that awaited it.
    void Rethrow();

private:
    friend void ReportError(const std::exception_ptr& error, std::string_view source);
    void Keep(const std::exception_ptr& error);

    FatalErrorSlot* _outer;
    std::exception_ptr _kept;
    std::vector<std::exception_ptr> _handled; // Raised or logged already. A game ends at the first, so there are few.
};

} // namespace Engine
