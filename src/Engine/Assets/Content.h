// The content folder: its files, each parsed once, and the definitions and templates read from them.
#pragma once

#include "Engine/Assets/Template.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class TypeRegistry;

class Content {
public:
    Content(const TypeRegistry& types, std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return _folder; }
    const TypeRegistry& Types() const { return _types; }

    // Gives a name its text without a file. For tests, before the name is first used.
    void Define(const std::string& name, const std::string& yaml);

    // A definition by its name, such as "config/settings".
    template <class T>
    const T& Load(const std::string& name)
    {
        const T* asset = nullptr;
        ReadField(NameValue(name), asset);
        return *asset;
    }

    // The definition that a value names or holds inline.
    const Asset& Load(const FieldValue& reference);
    TemplateSource& FindTemplate(const FieldValue& reference, TemplateSource::Check check);

    // A template's or scene's root node with every nested template and parameter filled in.
    DataPtr Node(const FieldValue& reference);
    DataPtr Node(std::string_view name) { return Node(NameValue(name)); }
    DataPtr File(const FieldValue& name);

    // Builds everything under scenes/ and all that it leads to, without waking anything. Returns the errors; when
    // there are none, a line for each file that nothing uses.
    std::vector<std::string> LoadEverything();
    // The definitions loaded so far, inline ones too.
    std::vector<const Asset*> Assets() const;

private:
    static FieldValue NameValue(std::string_view name);
    void RequireFile(const FieldValue& name) const;

    const TypeRegistry& _types;
    std::filesystem::path _folder;
    std::map<std::string, DataPtr, std::less<>> _files;
    std::map<std::string, DataPtr, std::less<>> _nodes;
    std::map<DataPtr, const Asset*> _assetsBySource;
    std::vector<std::unique_ptr<Asset>> _assets;
    std::map<DataPtr, std::map<TemplateSource::Check, TemplateSource*>> _templatesBySource;
    std::vector<std::unique_ptr<TemplateSource>> _templates;
};

} // namespace Engine
