/*
 * Creates, clones and loads data assets and hands them to the runtime. An asset starts as a bare
 * object from Instantiate, is named and filled, and goes through Adopt last, which gives it to the
 * runtime and runs its enable hook. Resources::Load adds a cache per runtime on top. Reading an
 * asset's fields can call Load again for the assets it refers to, so loads nest.
 */
#include "engine/core/asset.h"

#include "engine/core/asset_file_reader.h"
#include "engine/core/content.h"
#include "engine/core/handle_types.h"
#include "engine/core/log.h"
#include "engine/core/object_copy.h"
#include "engine/reflection/json_fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

namespace Engine {
namespace {

// Keyed by resource name throughout. The handles in `loaded` do not keep an asset alive, so an
// entry can outlive its asset. In `misses` the presence of a name counts, not the bool.
struct ResourceCache {
    std::unordered_map<std::string, Handle<DataAsset>> loaded;
    std::unordered_map<std::string, std::vector<InlineAsset>> inlineAssets;
    std::unordered_map<std::string, bool> misses;
    std::unordered_set<std::string> loading; // guards against assets that refer to each other
};

// Authored names are relative paths inside the resources folder.
bool StaysInResources(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos)
        return false;
    // Walks the name step by step between slashes and refuses a step that is exactly "..":
    // "a/../b" fails at its second step, while "a..b" passes. For the last step find gives npos,
    // which min cuts to the size, and start then moves past the end.
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0 && end - start == 2)
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

// Checks the base type first, so that no object of an unrelated type is constructed. The result
// has no owner until it is adopted.
DataAsset* DataAsset::Instantiate(const rttr::type& type)
{
    if (!type.is_derived_from<DataAsset>())
        return nullptr;
    rttr::variant created = type.create();
    if (!created.is_valid())
        return nullptr;
    bool ok = false;
    auto* asset = created.convert<DataAsset*>(&ok);
    return ok ? asset : nullptr;
}

void DataAsset::Adopt(std::unique_ptr<DataAsset> asset)
{
    // Kept because release gives the pointer away. The runtime owns the asset before OnEnable
    // runs.
    DataAsset* raw = asset.get();
    Runtime::Current().AdoptAsset(std::unique_ptr<Object>(asset.release()));
    RunLogged([raw] { raw->OnEnable(); }, raw);
}

void DataAsset::NotifyDestroy()
{
    RunLogged([this] { OnDisable(); }, this);
    RunLogged([this] { OnDestroy(); }, this);
}

DataAsset* DataAsset::Create(const rttr::type& type)
{
    DataAsset* asset = Instantiate(type);
    if (!asset) {
        Log::Error("DataAsset: cannot create an asset of type '" + std::string(type.get_name()) + "'");
        return nullptr;
    }
    Adopt(std::unique_ptr<DataAsset>(asset));
    return asset;
}

DataAsset* DataAsset::Clone(const DataAsset* original)
{
    if (!Engine::IsAlive(original))
        return nullptr;
    // RTTR gives the type of the actual object, so a clone made through a base pointer keeps its
    // derived type.
    const rttr::type type = rttr::type::get(*original);
    DataAsset* copy = Instantiate(type);
    if (!copy) {
        Log::Error("DataAsset: cannot clone '" + original->name() + "' of type '" + std::string(type.get_name()) + "'");
        return nullptr;
    }
    CopyRegisteredFields(*original, *copy, nullptr);
    copy->SetName(original->name() + "(Clone)");
    copy->SetHideFlags(original->hideFlags());
    // Adopted after the copying, so OnEnable sees the copied fields and the new name.
    Adopt(std::unique_ptr<DataAsset>(copy));
    return copy;
}

DataAsset* Resources::Load(const std::string& name, const rttr::type& type)
{
    auto& cache = Runtime::Current().Service<ResourceCache>();
    if (auto it = cache.loaded.find(name); it != cache.loaded.end()) {
        // A live asset of another type answers null but stays cached for callers asking for the
        // right type. A destroyed one is dropped here and read from its file again.
        if (DataAsset* asset = it->second.Get())
            return rttr::type::get(*asset).is_derived_from(type) ? asset : nullptr;
        cache.loaded.erase(it);
    }
    if (cache.misses.contains(name))
        return nullptr;
    if (!StaysInResources(name)) {
        Log::Error("Resources: '" + name + "' is not a name inside the resources folder; nothing is loaded");
        // Remembering the miss keeps the same error from being logged at each call until
        // ClearCache.
        cache.misses[name] = true;
        return nullptr;
    }
    // If A refers to B and B back to A, the inner Load of A ends here and B's field stays empty.
    // It is not noted as a miss, because the outer load of A is still under way and may succeed.
    if (cache.loading.contains(name)) {
        Log::Error("Resources: '" + name + "' refers to itself through other assets; the reference is left empty");
        return nullptr;
    }

    const std::string file = "resources/" + name + ".json";
    if (!std::filesystem::exists(Content::Path(file))) {
        cache.misses[name] = true;
        return nullptr;
    }
    auto json = Content::ReadJson(file);
    // The object test must precede the lookup, as indexing a JSON array or number by key throws.
    if (!json || !json->is_object() || !(*json)["type"].is_string()) {
        Log::Error("Resources: '" + file + "' needs a \"type\" name");
        cache.misses[name] = true;
        return nullptr;
    }
    const std::string typeName = (*json)["type"].get<std::string>();
    const rttr::type stored = rttr::type::get_by_name(typeName);
    DataAsset* asset = stored.is_valid() ? DataAsset::Instantiate(stored) : nullptr;
    if (!asset) {
        Log::Error("Resources: '" + name + "' has the unknown asset type '" + typeName + "'");
        cache.misses[name] = true;
        return nullptr;
    }
    asset->SetName(name);
    if (auto fields = json->find("fields"); fields != json->end()) {
        Reflection::JsonReadContext ctx;
        ctx.where = "Resource '" + name + "'";
        // Leads back into Load for each {"asset": ...} reference, which is why the name stands in
        // `loading` while the fields are read.
        ctx.resolveReference = &Resources::ResolveAssetReference;
        AssetFileReader reader(ctx);
        cache.loading.insert(name);
        reader.Read(*asset, *fields);
        cache.loading.erase(name);
        if (!reader.inlineAssets().empty())
            cache.inlineAssets[name] = reader.inlineAssets();
    }
    DataAsset::Adopt(std::unique_ptr<DataAsset>(asset));
    cache.loaded[name] = Handle<DataAsset>(asset);
    // The requested type is tested after caching, so a request for the wrong type still leaves the
    // asset loaded.
    return rttr::type::get(*asset).is_derived_from(type) ? asset : nullptr;
}

bool Resources::Exists(const std::string& name)
{
    // Looks just at the file, so one with unusable content also counts as existing.
    return StaysInResources(name) && std::filesystem::exists(Content::Path("resources/" + name + ".json"));
}

std::vector<InlineAsset> Resources::InlineAssets(const std::string& name)
{
    auto& cache = Runtime::Current().Service<ResourceCache>();
    auto loaded = cache.loaded.find(name);
    auto found = cache.inlineAssets.find(name);
    // The handle is tested too, since the list of a destroyed asset stays in the map until
    // ClearCache.
    if (loaded == cache.loaded.end() || !loaded->second || found == cache.inlineAssets.end())
        return {};
    return found->second;
}

rttr::variant Resources::ResolveAssetReference(const rttr::type& handleType, const nlohmann::json& reference)
{
    const HandleTypeInfo* info = HandleTypes::Find(handleType);
    if (!info || !reference.is_object())
        return {};
    auto asset = reference.find("asset");
    if (asset == reference.end() || !asset->is_string())
        return {};
    // The handle's target type goes along, so an asset of another type resolves to an empty
    // variant.
    DataAsset* loaded = Load(asset->get<std::string>(), info->targetType);
    return loaded ? info->make(loaded) : rttr::variant();
}

void Resources::ClearCache()
{
    auto& cache = Runtime::Current().Service<ResourceCache>();
    cache.misses.clear();
    std::erase_if(cache.loaded, [](auto& entry) { return !entry.second; });
    // Must follow the trimming of `loaded`, whose remaining names decide which inline lists are
    // kept.
    std::erase_if(cache.inlineAssets, [&](auto& entry) { return !cache.loaded.contains(entry.first); });
}

void Resources::UnloadUnusedAssets() { ClearCache(); }

} // namespace Engine
