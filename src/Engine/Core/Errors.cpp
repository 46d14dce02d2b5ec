// What becomes of an error that has no caller to go to.
#include "Engine/Core/Errors.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {
FatalErrorSlot* currentSlot = nullptr;
}

std::string DescribeError(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return *exception.what() ? exception.what() : "An error without a message";
    } catch (...) {
        // Game code may throw anything, and nothing may leave here: this is called from catch blocks and destructors.
        return "An error of an unknown kind";
    }
}

bool IsFatal(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const FatalError&) {
        return true;
    } catch (...) {
        return false;
    }
}

void RethrowNaming(std::string_view what)
{
    const std::exception_ptr error = std::current_exception();
    if (IsFatal(error)) {
        std::rethrow_exception(error);
    }
    throw std::runtime_error(fmt::format("{}: {}", what, DescribeError(error)));
}

void ReportError(const std::exception_ptr& error, std::string_view source)
{
    if (currentSlot && IsFatal(error)) {
        currentSlot->Keep(error);
        return;
    }
    Log::Error("{}{}{}", source, source.empty() ? "" : ": ", DescribeError(error));
}

bool Attempt(std::string_view failure, const std::function<void()>& operation)
{
    try {
        operation();
        return true;
    } catch (const FatalError&) {
        throw;
    } catch (...) {
        Log::Warning("{}: {}", failure, DescribeError(std::current_exception()));
        return false;
    }
}

FatalErrorSlot::FatalErrorSlot()
    : _outer(std::exchange(currentSlot, this))
{
}

FatalErrorSlot::~FatalErrorSlot()
{
    currentSlot = _outer;
    if (_kept) {
        Log::Error("{}", DescribeError(_kept));
    }
}

void FatalErrorSlot::Keep(const std::exception_ptr& error)
{
    if (error == _kept || std::ranges::find(_handled, error) != _handled.end()) {
        return;
    }
    if (_kept) {
        _handled.push_back(error);
        Log::Error("{}", DescribeError(error)); // The first is on its way out; this one must not be lost either.
        return;
    }
    _kept = error;
}

void FatalErrorSlot::Rethrow()
{
    if (_kept) {
        _handled.push_back(_kept);
        std::rethrow_exception(std::exchange(_kept, nullptr));
    }
}

} // namespace Engine
