#pragma once

#include <nlohmann/json.hpp>
#include <rttr/type.h>
#include <rttr/instance.h>
#include <rttr/variant.h>

#include <functional>
#include <string>

namespace Engine::Reflection {

struct JsonReadContext {
    // Resolves a reference field written as {"ref": <id or name>} to an engine object; may be empty.
    // `fieldType` is the field's handle type; the variant returned holds a handle of that type.
    std::function<rttr::variant(const rttr::type& fieldType, const nlohmann::json& ref)> resolveReference;
    std::string where; // prefix for log lines, e.g. "Scene 'Main', object 'Cat', component 'X'"
};

// Sets each named field or property of `target` (a registered class, seen as its most-derived
// type) from a JSON object: bool, all integer widths, float, double, std::string, enums (integer
// or member name), the engine's vectors, quaternion and colours (JSON arrays), std::vector and
// std::array of those, nested registered structs (JSON objects), maps (string keys: a JSON
// object; other keys: an array of [key, value] pairs), std::optional (null for none) and
// handles. An unknown field, a wrong JSON type or an out-of-range number logs a warning naming
// ctx.where and the field; the field keeps its value and reading goes on. Never throws.
// Returns false if anything was skipped.
bool ReadFields(rttr::instance target, const nlohmann::json& fields, const JsonReadContext& ctx);

// The serialized fields of `source` as a JSON object in the form ReadFields reads. Handles are
// written as null.
nlohmann::json WriteFields(rttr::instance source);

} // namespace Engine::Reflection
