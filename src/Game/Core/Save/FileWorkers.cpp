// Ways of storing one record under a name.
#include "Game/Core/Save/FileWorkers.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Preferences.h"

#include <boost/locale/encoding_utf.hpp>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Quillmoor {

namespace {

using boost::locale::conv::utf_to_utf;

// Stores records as JSON in the preferences or as whole files, where the kinds of file differ only
// in Encode and Decode. A file save encodes the whole record before the file is replaced, so a
// failed encoding leaves the old file as it was. JSON text is read through ParseJson, in which
// empty text gives a null record; CBOR bytes go straight to the library.
constexpr int INDENT = 4;
// Our records are four levels deep; copying a vastly deeper one would overflow the stack.
constexpr int MAX_DEPTH = 32;

Record ParseJson(const std::string& text)
{
    if (text.empty()) {
        return nullptr;
    }
    return Record::parse(text, [](int depth, Record::parse_event_t, Record&) {
        // The callback runs while the text is being parsed, so the throw ends the work before a
        // deeper tree is finished.
        if (depth > MAX_DEPTH) {
            throw std::runtime_error("the record is nested too deeply");
        }
        // True keeps the value just parsed; false would drop it from the result.
        return true;
    });
}

} // namespace

void PreferencesJsonWorker::Save(const Record& data, const std::string& filePath)
{
    _preferences.SetString(filePath, data.dump());
}

Record PreferencesJsonWorker::Load(const std::string& filePath) const
{
    return ParseJson(_preferences.GetString(filePath));
}

bool PreferencesJsonWorker::IsExist(const std::string& fileName) const
{
    return _preferences.HasKey(fileName);
}

void BaseFileWorker::Save(const Record& data, const std::string& filePath)
{
    Engine::ReplaceFile(filePath, Encode(data));
}

Record BaseFileWorker::Load(const std::string& filePath) const
{
    return Decode(Engine::ReadFile(filePath));
}

bool BaseFileWorker::IsExist(const std::string& fileName) const
{
    return std::filesystem::is_regular_file(fileName);
}

std::string JsonFileWorker::Encode(const Record& data) const
{
    return data.dump(INDENT);
}

Record JsonFileWorker::Decode(const std::string& bytes) const
{
    return ParseJson(bytes);
}

JsonXorFileWorker::JsonXorFileWorker(const std::string& salt)
    : _salt(utf_to_utf<char16_t>(salt))
{
    // Xor takes positions modulo the key's length, so an empty key would mean a division by zero.
    if (_salt.empty()) {
        throw std::invalid_argument("The scrambling key is empty");
    }
}

std::string JsonXorFileWorker::Xor(const std::string& input) const
{
    // Applying the same key twice gives the input back, so one method serves both directions. With
    // a key of three units, the unit at index 4 is combined with key unit 1.
    std::u16string units = utf_to_utf<char16_t>(input, boost::locale::conv::stop);
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] ^= _salt[i % _salt.size()];
    }
    // With stop, text that is not valid UTF-16, such as a lone surrogate, raises an error and is
    // not silently shortened.
    return utf_to_utf<char>(units, boost::locale::conv::stop);
}

std::string JsonXorFileWorker::Encode(const Record& data) const
{
    return Xor(data.dump());
}

Record JsonXorFileWorker::Decode(const std::string& bytes) const
{
    return ParseJson(Xor(bytes));
}

std::string BinaryFileWorker::Encode(const Record& data) const
{
    std::string bytes;
    Record::to_cbor(data, bytes);
    return bytes;
}

Record BinaryFileWorker::Decode(const std::string& bytes) const
{
    return Record::from_cbor(bytes);
}

} // namespace Quillmoor
