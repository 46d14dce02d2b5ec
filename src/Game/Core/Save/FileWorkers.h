// Ways of storing one record under a name. Workers catch nothing: every failure is raised to the caller.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace Engine {
class Preferences;
}

namespace Quillmoor {

// A tree of values whose keys keep their order. Null stands for no record.
using Record = nlohmann::ordered_json;

class IFileWorker {
public:
    virtual ~IFileWorker() = default;

    virtual void Save(const Record& data, const std::string& filePath) = 0;
    virtual Record Load(const std::string& filePath) const = 0;
    virtual bool IsExist(const std::string& fileName) const = 0;
};

// Compact JSON in the preferences store; the path is a key, and an absent key reads as no record.
class PreferencesJsonWorker final : public IFileWorker {
public:
    explicit PreferencesJsonWorker(Engine::Preferences& preferences)
        : _preferences(preferences)
    {
    }

    void Save(const Record& data, const std::string& filePath) override;
    Record Load(const std::string& filePath) const override;
    bool IsExist(const std::string& fileName) const override;

private:
    Engine::Preferences& _preferences;
};

// A whole file for each record, replaced in one step.
class BaseFileWorker : public IFileWorker {
public:
    void Save(const Record& data, const std::string& filePath) override;
    Record Load(const std::string& filePath) const override;
    bool IsExist(const std::string& fileName) const override;

private:
    virtual std::string Encode(const Record& data) const = 0;
    virtual Record Decode(const std::string& bytes) const = 0;
};

// Indented JSON.
class JsonFileWorker final : public BaseFileWorker {
    std::string Encode(const Record& data) const override;
    Record Decode(const std::string& bytes) const override;
};

// Compact JSON, scrambled. It keeps out the curious, nothing more.
class JsonXorFileWorker final : public BaseFileWorker {
public:
    explicit JsonXorFileWorker(const std::string& salt);

    // Scrambles and unscrambles a text, 16-bit unit by unit.
    std::string Xor(const std::string& input) const;

private:
    std::string Encode(const Record& data) const override;
    Record Decode(const std::string& bytes) const override;

    std::u16string _salt;
};

// CBOR.
class BinaryFileWorker final : public BaseFileWorker {
    std::string Encode(const Record& data) const override;
    Record Decode(const std::string& bytes) const override;
};

class FileWorkerFactory {
public:
    explicit FileWorkerFactory(Engine::Preferences& preferences)
        : _preferences(preferences)
    {
    }

    std::unique_ptr<IFileWorker> GetPreferencesJsonWorker() const
    {
        return std::make_unique<PreferencesJsonWorker>(_preferences);
    }
    std::unique_ptr<IFileWorker> GetJsonWorker() const { return std::make_unique<JsonFileWorker>(); }
    std::unique_ptr<IFileWorker> GetJsonXorWorker(const std::string& salt) const
    {
        return std::make_unique<JsonXorFileWorker>(salt);
    }
    std::unique_ptr<IFileWorker> GetBinaryWorker() const { return std::make_unique<BinaryFileWorker>(); }

private:
    Engine::Preferences& _preferences;
};

} // namespace Quillmoor
