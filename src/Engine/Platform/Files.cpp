// Whole-file access on POSIX, where a write can be synced before it is renamed into place.
#include "Engine/Platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Engine {
namespace {

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : _path(path)
        , _descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644))
    {
        Check(_descriptor, "open");
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(_descriptor); }

    std::string ReadAll() const
    {
        std::string bytes;
        std::array<char, 65536> buffer;
        while (const std::size_t count = Retry("read", [&] { return ::read(_descriptor, &buffer, buffer.size()); })) {
            bytes.append(buffer.data(), count);
        }
        return bytes;
    }

    void WriteAndSync(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            bytes.remove_prefix(Retry("write", [&] { return ::write(_descriptor, bytes.data(), bytes.size()); }));
        }
        Retry("sync", [&] { return ::fsync(_descriptor); });
    }

    // Not every file system can lock or sync a folder, and the write is sound without either.
    void TryLock() const { ::flock(_descriptor, LOCK_EX); }
    void TrySync() const { ::fsync(_descriptor); }

private:
    void Check(ssize_t result, const char* verb) const
    {
        if (result < 0) {
            const int error = errno;
            throw std::system_error(error, std::generic_category(),
                                    std::string("Cannot ") + verb + " " + _path.string());
        }
    }

    std::size_t Retry(const char* verb, auto call) const
    {
        ssize_t result = 0;
        do {
            result = call();
        } while (result < 0 && errno == EINTR);
        Check(result, verb);
        return static_cast<std::size_t>(result);
    }

    std::filesystem::path _path;
    int _descriptor;
};

} // namespace

std::string ReadFile(const std::filesystem::path& file)
{
    return OpenFile(file, O_RDONLY).ReadAll();
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes)
{
    const auto folderPath = std::filesystem::absolute(file).parent_path();
    std::filesystem::create_directories(folderPath);

    // The draft's name is fixed, so that kills leave no litter; the lock keeps two running games out of one draft.
    const OpenFile folder(folderPath, O_RDONLY | O_DIRECTORY);
    folder.TryLock();
    const auto draft = folderPath / ("." + file.filename().string() + ".tmp");
    try {
        OpenFile(draft, O_WRONLY | O_CREAT | O_TRUNC).WriteAndSync(bytes);
        std::filesystem::rename(draft, file);
    } catch (const std::system_error&) {
        ::unlink(draft.c_str());
        throw;
    }
    folder.TrySync();
}

} // namespace Engine
