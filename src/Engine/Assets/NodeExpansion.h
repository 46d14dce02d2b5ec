// Fills in the nested templates and parameters of a node.
#pragma once

#include "Engine/Assets/Fields.h"

namespace Engine {

class Content;

// `reference` is a template's name or an inline node. No node of the result has `template`, `with` or `parameters`.
DataPtr ExpandNode(const FieldValue& reference, Content& content);

} // namespace Engine
