// A baked sound, which content names as "effects/click". Fields hold it as `const AudioClip*`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class FieldValue;

class AudioClip {
public:
    AudioClip(std::string name, std::filesystem::path file);

    const std::string& Name() const { return _name; }
    const std::filesystem::path& File() const { return _file; }
    // Compressed clips are decoded as they play; the others are loaded whole.
    bool IsStreamed() const;
    // In seconds, from the file's header.
    double Length() const;

private:
    std::string _name;
    std::filesystem::path _file;
    mutable std::optional<double> _length;
};

void ReadField(const FieldValue& value, const AudioClip*& field);

} // namespace Engine
