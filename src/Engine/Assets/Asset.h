// A definition: read-only designer data, loaded once and known by its address.
#pragma once

#include "Engine/Assets/Data.h"

#include <string>

namespace Engine {

class Fields;

class Asset {
public:
    virtual ~Asset() = default;

    // Names the fields that content may set.
    virtual void DeclareFields(Fields&) {}

    // Its content name ("config/settings"); for an inline definition, its file and line.
    const std::string& Name() const { return _name; }
    const SourceLocation& Location() const { return _location; }

private:
    friend class Content;

    std::string _name;
    SourceLocation _location;
};

} // namespace Engine
