// The content folder.
#include "Engine/Assets/Content.h"

#include "Engine/Assets/NodeExpansion.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Scene/World.h"

#include <set>

namespace Engine {

namespace {

// Finds content by name and hands out parsed files, definitions, templates and expanded nodes,
// making each named one on first request and keeping it. A scalar reference names a file, while
// another kind holds its content inline. Loading a definition parses its file, creates an object
// of the type it states and lets that object read its fields, which may lead to further loads.
// Vectors own the definitions and template sources, and maps find them again by the address of
// their data.
constexpr const char* EXTENSION = ".yaml";

// Gives names in the form that references use: "config/settings.yaml" in the folder becomes
// "config/settings", with forward slashes on every platform. The set sorts them, so LoadEverything
// works in the same order on each run.
std::set<std::string> FileNames(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == EXTENSION) {
            names.insert(entry.path().lexically_relative(folder).replace_extension().generic_string());
        }
    }
    // The sources of the bake are not the game's to read.
    std::erase_if(names, [](const std::string& name) { return name.starts_with("art/"); });
    return names;
}

} // namespace

Content::Content(const TypeRegistry& types, std::filesystem::path folder)
    : _types(types)
    , _folder(std::move(folder))
{
}

void Content::Define(const std::string& name, const std::string& yaml)
{
    // File and RequireFile look in _files before the disk, so this text hides a file of the same
    // name.
    _files[name] = Data::Parse(yaml, name + EXTENSION);
}

FieldValue Content::NameValue(std::string_view name)
{
    auto data = std::make_shared<Data>();
    data->kind = Data::Kind::Scalar;
    data->text = name;
    data->location = {std::make_shared<const std::string>(data->text + EXTENSION), 1};
    return {data, ""};
}

// Checks only that the content exists. Nothing is parsed, so this does not count as a use of the
// file in LoadEverything.
void Content::RequireFile(const FieldValue& name) const
{
    if (!_files.contains(name.Text()) && !std::filesystem::is_regular_file(_folder / (name.Text() + EXTENSION))) {
        name.Fail("there is no content named " + name.Text());
    }
}

DataPtr Content::File(const FieldValue& name)
{
    RequireFile(name);
    if (!_files.contains(name.Text())) {
        const std::string file = name.Text() + EXTENSION;
        // Parsed before the name is entered, so a file that fails leaves no null entry behind.
        DataPtr data = Data::ParseFile(_folder / file, file);
        _files[name.Text()] = std::move(data);
    }
    return _files[name.Text()];
}

const Asset& Content::Load(const FieldValue& reference)
{
    // A name yields the one cached tree of its file, so all references by that name share one
    // definition. An inline definition is known by its own node. The map's shared pointer keeps
    // that node alive, so its address cannot be reused.
    const DataPtr data = reference.IsScalar() ? File(reference) : reference.Shared();
    if (const auto loaded = _assetsBySource.find(data); loaded != _assetsBySource.end()) {
        return *loaded->second;
    }

    Fields fields(FieldValue(data, reference.Key()));
    std::string type;
    fields.Required("type", type);
    const TypeRegistry::AssetType* create = _types.FindAsset(type);
    if (!create) {
        fields.Fail("type", "there is no definition type " + type);
    }

    // Known before it is read, so that definitions may refer to one another in a ring.
    Asset& asset = *_assets.emplace_back((*create)());
    // Reading the fields may load more definitions and grow _assets. The pointer stays good
    // because the vector holds unique pointers, not the objects.
    _assetsBySource[data] = &asset;
    asset._name = reference.IsScalar() ? reference.Text() : data->location.ToString();
    asset._location = data->location;
    asset.DeclareFields(fields);
    fields.RefuseUnknownKeys();
    return asset;
}

TemplateSource& Content::FindTemplate(const FieldValue& reference, TemplateSource::Check check)
{
    // Keyed by the reference's own data and by the check, so one reference can have a source for
    // each check. If making the source throws, the entry stays null and the next call tries again.
    TemplateSource*& source = _templatesBySource[reference.Shared()][check];
    if (!source) {
        if (reference.IsScalar()) {
            RequireFile(reference);
        }
        source = _templates.emplace_back(std::make_unique<TemplateSource>(reference, check)).get();
    }
    return *source;
}

// Only named nodes are kept; an inline one is expanded anew at each call.
DataPtr Content::Node(const FieldValue& reference)
{
    if (!reference.IsScalar()) {
        return ExpandNode(reference, *this);
    }
    if (!_nodes.contains(reference.Text())) {
        DataPtr node = ExpandNode(reference, *this);
        _nodes[reference.Text()] = std::move(node);
    }
    return _nodes[reference.Text()];
}

std::vector<std::string> Content::LoadEverything()
{
    std::vector<std::string> errors;
    // Lets the loading go on after a content error. Several scenes may run into the same broken
    // file, so a message already listed is not repeated. Other exceptions pass through.
    const auto attempt = [&errors](const auto& load) {
        try {
            load();
        } catch (const ContentError& error) {
            if (std::ranges::find(errors, error.what()) == errors.end()) {
                errors.emplace_back(error.what());
            }
        }
    };

    const std::set<std::string> names = FileNames(_folder);
    for (const std::string& name : names) {
        if (name.starts_with("scenes/")) {
            attempt([&] { Template<>(NameValue(name)).Prototype(); });
        }
    }
    // By index: templates refer to further templates.
    for (std::size_t i = 0; i < _templates.size(); ++i) { // NOLINT(modernize-loop-convert): the list grows
        attempt([&] { _templates[i]->Prototype(); });
    }

    // After an error, whatever lies behind it would look unused.
    if (errors.empty()) {
        for (const std::string& name : names) {
            // A file enters _files when it is parsed, so a name absent here was never read by
            // anything loaded above.
            if (!_files.contains(name)) {
                errors.push_back(name + EXTENSION + ":1: nothing uses this file");
            }
        }
    }
    return errors;
}

std::vector<const Asset*> Content::Assets() const
{
    std::vector<const Asset*> assets;
    assets.reserve(_assets.size());
    for (const auto& asset : _assets) {
        assets.push_back(asset.get());
    }
    return assets;
}

} // namespace Engine
