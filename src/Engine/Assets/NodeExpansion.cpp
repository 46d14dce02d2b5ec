// Fills in the nested templates and parameters of a node. Untouched parts stay shared with their files.
#include "Engine/Assets/NodeExpansion.h"

#include "Engine/Assets/Content.h"

namespace Engine {

namespace {

// Turns a template's name or an inline node into one plain tree. Expand expands the node's
// children, then its `template`, and lays the node's own entries over that base with Override.
// ExpandFile checks the arguments against the parameters a file declares, and has Substitute fill
// in each `$name` before the file's body is expanded in turn. Data is shared between trees, so a
// step copies a node before changing it. The depth handed down through all calls stops a template
// that contains itself.
constexpr int MAX_DEPTH = 64;

// `data` with each value replaced by `change` of it; `data` itself when none changes.
template <class Change>
DataPtr WithValues(const DataPtr& data, const Change& change)
{
    std::shared_ptr<Data> copy;
    for (std::size_t i = 0; i < data->entries.size(); ++i) {
        DataPtr value = change(data->entries[i]);
        // Compares pointers, not contents, so `change` must return the very pointer it got for a
        // value it leaves alone. The copy is shallow: unchanged values stay shared.
        if (value != data->entries[i].value) {
            if (!copy) {
                copy = std::make_shared<Data>(*data);
            }
            copy->entries[i].value = std::move(value);
        }
    }
    return copy ? copy : data;
}

DataPtr Substitute(const DataPtr& data, std::string_view key, const Data& defaults, const DataPtr& arguments)
{
    if (!data->text.starts_with('$')) {
        return WithValues(data, [&](const Data::Entry& entry) {
            // List items have no key of their own, so errors in them name the key of the list.
            return Substitute(entry.value, entry.key.empty() ? key : entry.key, defaults, arguments);
        });
    }
    const std::string_view name = std::string_view(data->text).substr(1);
    const DataPtr fallback = defaults.Find(name);
    if (!fallback) {
        throw ContentError(data->location, key, "the template has no parameter " + data->text);
    }
    const DataPtr given = arguments ? arguments->Find(name) : nullptr;
    // An argument given as `~` still counts as given and replaces the default.
    return given ? given : fallback;
}

// Lists of components and children are joined; anything else is replaced.
void Override(Data& node, const Data::Entry& entry)
{
    // A key that the base lacks is appended. For one it has, a null leaves the base's value
    // standing instead of clearing it.
    const auto old = std::ranges::find(node.entries, entry.key, &Data::Entry::key);
    if (old == node.entries.end()) {
        node.entries.push_back(entry);
    } else if ((entry.key == "components" || entry.key == "children") && old->value->kind == Data::Kind::List) {
        if (entry.value->kind != Data::Kind::List && entry.value->kind != Data::Kind::Null) {
            throw ContentError(entry.value->location, entry.key, "expected a list");
        }
        // The old list may belong to a template's file, so the joined one is a new node. The
        // base's items come first: [A, B] with [C] gives [A, B, C], and a null adds nothing.
        auto joined = std::make_shared<Data>(*old->value);
        joined->entries.insert(joined->entries.end(), entry.value->entries.begin(), entry.value->entries.end());
        old->value = joined;
    } else if (entry.value->kind != Data::Kind::Null) {
        *old = entry;
    }
}

// Declared ahead because Expand and ExpandFile call each other.
DataPtr Expand(const DataPtr& node, std::string_view key, Content& content, int depth);

DataPtr ExpandFile(const FieldValue& name, const DataPtr& arguments, Content& content, int depth)
{
    if (!name.IsScalar()) {
        return Expand(name.Shared(), name.Key(), content, depth);
    }
    auto body = std::make_shared<Data>(*content.File(name));
    const DataPtr declared = body->Find("parameters");
    const Data defaults = declared ? *declared : Data();
    if (arguments) {
        for (const FieldValue& argument : FieldValue(arguments, "with").Members()) {
            if (!defaults.Find(argument.Key())) {
                argument.Fail(name.Text() + " has no such parameter");
            }
        }
    }
    // Dropped from the copy made above, since building an object refuses unknown keys.
    std::erase_if(body->entries, [](const Data::Entry& entry) { return entry.key == "parameters"; });
    // Substitution covers the whole body, including any `with` inside it, so a template can pass
    // its own parameters on to a nested one.
    return Expand(Substitute(body, "", defaults, arguments), name.Key(), content, depth);
}

DataPtr Expand(const DataPtr& node, std::string_view key, Content& content, int depth)
{
    const FieldValue value(node, key);
    // Levels of children count as well as templates. A file that has itself as a child adds two
    // per round, one for the child and one for the file, and fails at 65.
    if (depth > MAX_DEPTH) {
        value.Fail("the template contains itself");
    }
    if (value.IsScalar()) {
        return ExpandFile(value, nullptr, content, depth + 1);
    }

    // Only the node's own children are expanded here. Those of the base arrive already expanded,
    // and joining them later does not expand them twice.
    const DataPtr own = WithValues(node, [&](const Data::Entry& entry) {
        if (entry.key != "children") {
            return entry.value;
        }
        return WithValues(
            entry.value, [&](const Data::Entry& child) { return Expand(child.value, "children", content, depth + 1); });
    });
    const DataPtr base = own->Find("template");
    if (!base) {
        return own;
    }

    // `template: ~` gives an empty base, for instance when a parameter that names the template
    // defaults to null.
    auto merged =
        base->kind == Data::Kind::Null
            ? std::make_shared<Data>()
            : std::make_shared<Data>(*ExpandFile(FieldValue(base, "template"), own->Find("with"), content, depth + 1));
    merged->kind = Data::Kind::Map;
    // Errors about the node as a whole then point to where the template is used, while its entries
    // keep their own places.
    merged->location = own->location;
    for (const Data::Entry& entry : own->entries) {
        if (entry.key != "template" && entry.key != "with") {
            Override(*merged, entry);
        }
    }
    return merged;
}

} // namespace

DataPtr ExpandNode(const FieldValue& reference, Content& content)
{
    return Expand(reference.Shared(), reference.Key(), content, 0);
}

} // namespace Engine
