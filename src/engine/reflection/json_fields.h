#pragma once

#include "engine/reflection/value_codec.h"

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
// As above, with a reader of the caller's: objects read in turn by the reader (inline assets)
// continue its field path.
class ContentReader;
bool ReadFields(rttr::instance target, const nlohmann::json& fields, ContentReader& reader);

// Reads values of authored content: a refused value is logged as a warning naming ctx.where
// and the field, and reading goes on.
class ContentReader : public ValueReader {
public:
    explicit ContentReader(const JsonReadContext& ctx) : ctx_(ctx) {}
    bool IsGraph() const override { return false; }
    bool Fail(std::string_view problem) override;
    bool ReadObject(const nlohmann::json&, bool, std::shared_ptr<void>&, const ClassInfo*&) override;
    rttr::variant ResolveReference(const rttr::type& fieldType, const nlohmann::json& ref) override;

protected:
    // "<where>: field '<path>'", the place of the value being read (or of another path of
    // the same content), for log lines.
    std::string Place() const { return Place(path.Text()); }
    std::string Place(const std::string& fieldPath) const;
    const JsonReadContext& context() const { return ctx_; }

private:
    const JsonReadContext& ctx_;
};

// One authored value by the rules of ReadFields, for readers of formats of their own: the
// value is set only when `json` holds the right type and range; otherwise a warning naming
// ctx.where and `name` is logged and false returned.
template <class T>
bool ReadContentValue(T& value, const nlohmann::json& json, const JsonReadContext& ctx, std::string_view name)
{
    ContentReader reader(ctx);
    PathScope scope(reader.path, name);
    T read = value;
    if (!ReadValue(read, json, reader))
        return false;
    value = std::move(read);
    return true;
}

// The serialized fields of `source` as a JSON object in the form ReadFields reads. Handles are
// written as null.
nlohmann::json WriteFields(rttr::instance source);

} // namespace Engine::Reflection
