/*
 * Fills a root object from one JSON document, including data assets written inline, file-local ids
 * and registered reference forms. Read drives the passes in a fixed order: make the assets that
 * carry ids, read the fields, fill the deferred forms, then hand the new assets over. During the
 * field pass ResolveReference is the entry point, and it reenters itself through ReadInline for
 * nested assets, with holders_ as the stack of objects being filled. Problems clear ok_ and
 * reading goes on. The maps and pending entries keep addresses of JSON nodes, so the document must
 * stay in place and unchanged until Read returns.
 */
#include "engine/core/asset_file_reader.h"

#include "engine/core/asset.h"
#include "engine/core/handle_types.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>
#include <rttr/property.h>

#include <map>
#include <memory>

namespace Engine {
namespace {

// Inline assets inside inline assets read recursively; damaged or hostile content must not
// exhaust the stack.
constexpr std::size_t kMaxInlineDepth = 64;

// One table shared by all readers. As a function-local static it is built on first use, so a form
// may be registered during static initialization of another source file.
std::map<std::string, AssetFileReader::FormResolver, std::less<>>& Forms()
{
    static std::map<std::string, AssetFileReader::FormResolver, std::less<>> forms;
    return forms;
}

std::string TypeName(const rttr::type& type) { return std::string(type.get_name()); }

// An "id" alone does not count: {"id": "a", "value": 2} is taken as bare fields. One of the three
// keys is enough, so {"name": "x", "value": 2} is a full form and "value" is then reported as an
// unknown key.
bool IsFullForm(const nlohmann::json& spec)
{
    return spec.contains("type") || spec.contains("name") || spec.contains("fields");
}

} // namespace

void AssetFileReader::SetReferenceForm(const std::string& key, FormResolver resolver)
{
    // An empty resolver must not stay in the table: Defer would still accept its key, and calling
    // an empty std::function in ResolveForms throws.
    if (resolver)
        Forms()[key] = std::move(resolver);
    else
        Forms().erase(key);
}

bool AssetFileReader::Read(Object& root, const nlohmann::json& fields)
{
    MakeIdentifiedAssets(fields, path.Text());
    holders_.push_back({&root, path.Text()});
    // ReadFields stands left of && so that it runs even when the id pass has already cleared ok_.
    // Nothing sets ok_ back to true, so a reader that failed once keeps answering false.
    ok_ = Reflection::ReadFields(root, fields, *this) && ok_;
    holders_.pop_back();
    // Forms wait until here because they may name objects that appear later in the file, and they
    // come before AdoptInline so that the assets are complete when handed over.
    ResolveForms(root);
    pending_.clear();
    AdoptInline();
    return ok_;
}

void AssetFileReader::MakeIdentifiedAssets(const nlohmann::json& value, const std::string& place, std::size_t depth)
{
    // Deeper values are refused by the reading itself (kMaxInlineDepth).
    if (depth > 4 * kMaxInlineDepth)
        return;
    if (value.is_array()) {
        // Places grow as the walk descends: "states" becomes "states[1]", and its member "next"
        // becomes "states[1].next".
        for (std::size_t i = 0; i < value.size(); ++i)
            MakeIdentifiedAssets(value[i], place + "[" + std::to_string(i) + "]", depth + 1);
        return;
    }
    if (!value.is_object())
        return;
    const auto id = value.find("id");
    const auto type = value.find("type");
    // The walk does not know the field's declared type, so an object with an id but no "type" is
    // not made here and cannot be found by {"ref": ...}.
    if (id != value.end() && id->is_string() && type != value.end() && type->is_string() && IsFullForm(value)) {
        const std::string key = id->get<std::string>();
        const rttr::type assetType = rttr::type::get_by_name(type->get<std::string>());
        // The first holder keeps the id. The second gets no entry in identified_, so ReadInline
        // later creates it as an asset without an id.
        if (ids_.contains(key)) {
            Log::Error(Place(place) + ": the id '" + key + "' is given twice in this file");
            ok_ = false;
        } else if (assetType.is_valid() && assetType.is_derived_from<DataAsset>()) {
            if (DataAsset* asset = DataAsset::Instantiate(assetType)) {
                // Two views of one asset: ids_ finds it by name for references, identified_ by the
                // address of its JSON node for ReadInline. An entry in identified_ also means that
                // no field has taken the asset yet.
                ids_[key] = asset;
                identified_[&value] = asset;
            }
        }
    }
    // Members are walked even when this object was just made, since its fields may contain further
    // identified assets.
    for (const auto& [key, member] : value.items())
        MakeIdentifiedAssets(member, place.empty() ? key : place + "." + key, depth + 1);
}

// Called only after ResolveReference has found handle info for the field type, so info is not null
// here. An id that is not a string is treated like an unknown one.
rttr::variant AssetFileReader::ResolveId(const rttr::type& fieldType, const nlohmann::json& id)
{
    const HandleTypeInfo* info = HandleTypes::Find(fieldType);
    const auto it = id.is_string() ? ids_.find(id.get<std::string>()) : ids_.end();
    if (it == ids_.end())
        return LeaveEmpty(fieldType, "no object of this file has the id " + Reflection::DescribeJson(id));
    // The handle itself does the kind check: make accepts the asset, and get answers null when the
    // asset is not of the field's target type.
    const rttr::variant handle = info->make(it->second);
    if (!info->get(handle))
        return LeaveEmpty(fieldType, "the id " + Reflection::DescribeJson(id) + " names a '" +
                                         TypeName(rttr::type::get(*it->second)) + "', not a '" +
                                         TypeName(info->targetType) + "'");
    return handle;
}

void AssetFileReader::AdoptInline()
{
    // An outer asset comes before those nested in it, because ReadInline lists it before reading
    // its fields.
    for (DataAsset* asset : unadopted_)
        DataAsset::Adopt(std::unique_ptr<DataAsset>(asset));
    unadopted_.clear();
    // Identified assets that no field took in are not the file's.
    for (const auto& [spec, asset] : identified_)
        delete asset;
    identified_.clear();
    ids_.clear();
}

// The order of the tests decides ambiguous objects. With a form "state" registered, {"state":
// "sleep"} is that form and not an inline asset with one field; {"fields": {"state": "sleep"}}
// gives the asset. A {"ref": ...} goes to the base reader when the file has no ids.
rttr::variant AssetFileReader::ResolveReference(const rttr::type& fieldType, const nlohmann::json& ref)
{
    const HandleTypeInfo* info = HandleTypes::Find(fieldType);
    if (info && ref.is_object()) {
        if (ref.size() == 1 && ref.contains("ref") && !ids_.empty())
            return ResolveId(fieldType, ref["ref"]);
        if (ref.size() == 1 && Forms().contains(ref.begin().key()))
            return Defer(fieldType, ref);
        const rttr::type target = info->targetType;
        const bool assetField = target.is_derived_from<DataAsset>();
        // A field of a base kind (any object) takes an inline asset whose type is given.
        const bool baseField = !assetField && rttr::type::get<DataAsset>().is_derived_from(target);
        if ((assetField || baseField) && IsFullForm(ref))
            return ReadInline(fieldType, ref);
        if (assetField && !ref.contains("asset") && !ref.contains("ref"))
            return ReadInline(fieldType, ref);
    }
    return ContentReader::ResolveReference(fieldType, ref);
}

// Needs a field type known to HandleTypes, which ResolveReference has checked before any path
// leads here. The result is a null handle of the field's own type.
rttr::variant AssetFileReader::LeaveEmpty(const rttr::type& fieldType, const std::string& problem)
{
    Log::Error(Place() + ": " + problem + "; left empty");
    ok_ = false;
    return HandleTypes::Find(fieldType)->make(nullptr);
}

rttr::variant AssetFileReader::ReadInline(const rttr::type& fieldType, const nlohmann::json& spec)
{
    const rttr::type target = HandleTypes::Find(fieldType)->targetType;
    const nlohmann::json* fields = &spec;
    std::string typeName;
    std::string name;
    if (IsFullForm(spec)) {
        // Null until "fields" turns up, so {"type": "T"} creates an asset and leaves its fields as
        // constructed.
        fields = nullptr;
        for (const auto& [key, value] : spec.items()) {
            if (key == "type") {
                if (!value.is_string())
                    return LeaveEmpty(fieldType, "the inline asset's \"type\" is not a type name");
                typeName = value.get<std::string>();
            } else if (key == "name") {
                if (!value.is_string())
                    return LeaveEmpty(fieldType, "the inline asset's \"name\" is not a text");
                name = value.get<std::string>();
            } else if (key == "id") {
                if (!value.is_string())
                    return LeaveEmpty(fieldType, "the inline asset's \"id\" is not a text");
            } else if (key == "fields") {
                if (!value.is_object())
                    return LeaveEmpty(fieldType, "the inline asset's \"fields\" is not an object");
                fields = &value;
            } else {
                // An unknown key spoils the result of Read but not this asset, so the remaining
                // keys are still read and checked.
                ok_ = Fail("unknown key '" + key + "' of an inline asset (type, name, id, fields)") && ok_;
            }
        }
    }
    // The root occupies one entry of holders_, so the 64th nested level still passes with a size
    // of 64 and the 65th is refused.
    if (holders_.size() > kMaxInlineDepth)
        return LeaveEmpty(fieldType, "inline assets nest deeper than " + std::to_string(kMaxInlineDepth) + " levels");

    // A field of a base kind needs the type spelled out: {"name": "x"} falls back to the base
    // type, which then fails the data asset check below.
    const rttr::type type = typeName.empty() ? target : rttr::type::get_by_name(typeName);
    if (!type.is_valid())
        return LeaveEmpty(fieldType, "unknown type '" + typeName + "'");
    if (!type.is_derived_from<DataAsset>())
        return LeaveEmpty(fieldType, "type '" + TypeName(type) + "' is not a data asset");
    if (!type.is_derived_from(target))
        return LeaveEmpty(fieldType, "type '" + TypeName(type) + "' is not a '" + TypeName(target) + "'");
    DataAsset* asset = nullptr;
    if (auto made = identified_.find(&spec); made != identified_.end()) {
        asset = made->second;
        // Taking the entry out passes the asset on to unadopted_; if it stayed, AdoptInline would
        // delete an asset that is in use. The early returns above leave it there, and so it is
        // deleted.
        identified_.erase(made);
    } else {
        asset = DataAsset::Instantiate(type);
    }
    if (!asset)
        return LeaveEmpty(fieldType, "an asset of type '" + TypeName(type) + "' cannot be created; give a \"type\"");

    asset->SetName(name);
    const std::string place = path.Text();
    unadopted_.push_back(asset);
    // Makes this asset the one that Defer assigns forms to while its fields are read.
    holders_.push_back({asset, place});
    if (fields)
        ok_ = Reflection::ReadFields(*asset, *fields, *this) && ok_;
    holders_.pop_back();
    // Added after the nested reads, so for A holding B this list has B before A, while unadopted_
    // has A before B.
    inline_.push_back({Handle<DataAsset>(asset), place});
    return HandleTypes::Find(fieldType)->make(asset);
}

rttr::variant AssetFileReader::Defer(const rttr::type& fieldType, const nlohmann::json& ref)
{
    if (holders_.empty())
        return LeaveEmpty(fieldType, Reflection::DescribeJson(ref) + " is read only with the file it belongs to");
    const Holder& holder = holders_.back();
    const std::string place = path.Text();
    std::string field = place;
    // Strips the holder's place and the dot: with the holder at "states[1]" and the path
    // "states[1].next", the field is "next".
    if (!holder.place.empty())
        field = place.size() > holder.place.size() ? place.substr(holder.place.size() + 1) : std::string();
    // ResolveForms looks the field up as a single property name, so "links[0]" or "motion.target"
    // could not be found there.
    if (field.empty() || field.find_first_of(".[") != std::string::npos)
        return LeaveEmpty(fieldType, Reflection::DescribeJson(ref) + " can fill only a field of the asset itself");
    // Being deferred is not a failure, so ok_ is left alone. The holder is kept as a handle, which
    // lets ResolveForms skip it if it is gone by then.
    pending_.push_back({Handle<Object>(holder.object), field, fieldType, &ref, place});
    return HandleTypes::Find(fieldType)->make(nullptr);
}

void AssetFileReader::ResolveForms(Object& root)
{
    for (const PendingForm& form : pending_) {
        Object* holder = form.holder.Get();
        if (!holder)
            continue;
        const auto resolver = Forms().find(form.value->begin().key());
        // The form may have been unregistered since it was deferred; that ends in the same error
        // as a name that matches nothing.
        Object* named = resolver != Forms().end() ? resolver->second(root, *form.value) : nullptr;
        const HandleTypeInfo* info = HandleTypes::Find(form.handleType);
        const std::string place = Place(form.place) + ": " + Reflection::DescribeJson(*form.value);
        if (!named) {
            Log::Error(place + " names nothing in this file; left empty");
            ok_ = false;
            continue;
        }
        const rttr::variant handle = info->make(named);
        if (!info->get(handle)) {
            Log::Error(place + " names a '" + TypeName(rttr::type::get(*named)) + "', not a '" +
                       TypeName(info->targetType) + "'; left empty");
            ok_ = false;
            continue;
        }
        // The property is looked up on the object's actual type, so fields declared in derived
        // classes are found.
        const rttr::property field = rttr::type::get(*holder).get_property(form.field);
        if (!field.is_valid() || !field.set_value(*holder, handle)) {
            Log::Error(place + " cannot be stored in the field; left empty");
            ok_ = false;
        }
    }
}

} // namespace Engine
