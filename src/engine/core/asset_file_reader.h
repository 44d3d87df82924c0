#pragma once

#include "engine/core/object.h"
#include "engine/reflection/json_fields.h"

#include <nlohmann/json_fwd.hpp>
#include <rttr/instance.h>
#include <rttr/type.h>
#include <rttr/variant.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {

class DataAsset;

// A data asset written inside the file that holds it, and its place there ("states[1]").
struct InlineAsset {
    Handle<DataAsset> asset;
    std::string place;
};

// Reads the fields of one content file. Beside the reference forms of the context, a field
// that refers to a data asset may hold the asset itself, created with the file and owned by
// the runtime like every asset:
//   {"type": "<registered type>", "name": "<object name>", "id": "<id>", "fields": {...}}
// each key optional; without "type" the asset is of the field's declared type. An asset with
// a file-local "id" (and a "type") can be named from any reference field of the same file
// as {"ref": "<id>"}, before or after it, at any depth; an unknown or repeated id is an
// error naming the place. Every asset of the file gets all its fields and references before
// any of their enable hooks run; the inline assets' hooks then run in file order. When only
// fields are given and the type is the declared one, the fields alone will do: {"value": 2.5}.
// A type that is unknown, not a data asset or not the field's kind is an error naming the
// place; the field is left empty and the rest of the file loads.
//
// Higher layers add forms that name another object of the same file ({"state": "sleep"}):
// the field stays empty while the file is read and is filled once all of it is, by the
// resolver of the form, given the file's root object.
class AssetFileReader final : public Reflection::ContentReader {
public:
    // The object a form names, or null when it names nothing.
    using FormResolver = std::function<Object*(Object& root, const nlohmann::json& value)>;
    // Registers the form {"<key>": ...}; an empty resolver removes it.
    static void SetReferenceForm(const std::string& key, FormResolver resolver);

    explicit AssetFileReader(const Reflection::JsonReadContext& ctx) : ContentReader(ctx) {}

    // Reads the root object's fields, then fills the fields that forms name. False when
    // anything was skipped or left empty.
    bool Read(Object& root, const nlohmann::json& fields);
    // The assets created inline, in the order they were read.
    const std::vector<InlineAsset>& inlineAssets() const { return inline_; }

    rttr::variant ResolveReference(const rttr::type& fieldType, const nlohmann::json& ref) override;

private:
    struct Holder {
        Object* object;
        std::string place; // where its fields begin
    };
    struct PendingForm {
        Handle<Object> holder;
        std::string field;
        rttr::type handleType;
        const nlohmann::json* value;
        std::string place;
    };

    rttr::variant ReadInline(const rttr::type& fieldType, const nlohmann::json& spec);
    rttr::variant Defer(const rttr::type& fieldType, const nlohmann::json& ref);
    void ResolveForms(Object& root);
    // Logs the problem as an error of the current place; the field is left empty.
    rttr::variant LeaveEmpty(const rttr::type& fieldType, const std::string& problem);

    // Makes the assets that carry an id before anything is read, so that references to them
    // resolve whatever their order in the file.
    void MakeIdentifiedAssets(const nlohmann::json& value, const std::string& place, std::size_t depth = 0);
    rttr::variant ResolveId(const rttr::type& fieldType, const nlohmann::json& id);
    void AdoptInline();

    std::vector<Holder> holders_;
    std::map<std::string, DataAsset*, std::less<>> ids_;
    std::map<const nlohmann::json*, DataAsset*> identified_;
    std::vector<DataAsset*> unadopted_;
    std::vector<PendingForm> pending_;
    std::vector<InlineAsset> inline_;
    bool ok_ = true;
};

} // namespace Engine
