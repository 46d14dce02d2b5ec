// What becomes of an error that has no caller to go to.
#include "Engine/Core/Errors.h"

#include "Engine/Core/Log.h"

namespace Engine {

namespace {
std::exception_ptr fatalError;
}

void ReportError(const std::exception_ptr& error, std::string_view source)
{
    const std::string_view separator = source.empty() ? "" : ": ";
    try {
        std::rethrow_exception(error);
    } catch (const FatalError&) {
        if (!fatalError) {
            fatalError = error;
        }
    } catch (const std::exception& exception) {
        Log::Error("{}{}{}", source, separator, *exception.what() ? exception.what() : "An error without a message");
    } catch (...) {
        // Game code may throw anything, and nothing may leave here: this is called from catch blocks and destructors.
        Log::Error("{}{}An error of an unknown kind", source, separator);
    }
}

void RethrowFatalError()
{
    if (fatalError) {
        std::rethrow_exception(std::exchange(fatalError, nullptr));
    }
}

} // namespace Engine
