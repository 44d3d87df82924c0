#pragma once

#include "engine/core/object.h"
#include "engine/core/runtime.h"

#include <nlohmann/json_fwd.hpp>
#include <rttr/type.h>
#include <rttr/variant.h>

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// An authored data object outside any scene. The runtime owns it until it is destroyed.
class DataAsset : public Object, public AssetLifecycle {
    RTTR_ENABLE(Object)
public:
    // Creates an empty asset of the type and runs its enable hook.
    template <class T>
    static T* Create()
    {
        auto* asset = new T();
        Adopt(std::unique_ptr<DataAsset>(asset));
        return asset;
    }
    // By reflected type; null (with a log line) when the type is not a creatable asset.
    static DataAsset* Create(const rttr::type& type);

    // A member-wise copy over the registered fields: values are copied, references to
    // other engine objects are kept. Named "<name>(Clone)".
    static DataAsset* Clone(const DataAsset* original);
    template <class T>
    static T* Clone(const T* original)
    {
        return dynamic_cast<T*>(Clone(static_cast<const DataAsset*>(original)));
    }

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Resources;
    friend class AssetFileReader;
    void NotifyDestroy() override;
    static void Adopt(std::unique_ptr<DataAsset> asset);
    // A new asset of the type, not yet the runtime's and without its enable hook; null when
    // the type is not a creatable asset.
    static DataAsset* Instantiate(const rttr::type& type);
};

struct InlineAsset;

// Data assets loaded by name or by path below the resources folder ("GUI/HD/GuiAtlas") from
// content/resources/<name>.json:
//   {"type": "<registered type name>", "fields": {...}}
// A field may refer to another asset by name, {"asset": "<name>"}, or hold one inline
// (asset_file_reader.h). Loaded assets and misses are cached for the runtime's life.
class Resources {
public:
    template <class T>
    static T* Load(const std::string& name)
    {
        return dynamic_cast<T*>(Load(name, rttr::type::get<T>()));
    }
    // An asset of another type counts as absent. A name that would leave the resources
    // folder (an absolute path, a ".." step) is refused with an error and counts as absent.
    static DataAsset* Load(const std::string& name, const rttr::type& type);
    static bool Exists(const std::string& name);
    // The assets written inline in the file of a loaded asset, with their places; empty
    // when it is not loaded.
    static std::vector<InlineAsset> InlineAssets(const std::string& name);
    // Resolves an authored reference {"asset": "<name>"} for a field of the given handle
    // type; an empty variant when it cannot.
    static rttr::variant ResolveAssetReference(const rttr::type& handleType, const nlohmann::json& reference);
    // Forgets cached misses and destroyed assets.
    static void ClearCache();
    // Lets go of what no one uses any more and returns at once. Handles are weak and not
    // counted, so an asset a handle may still reach is never freed: what goes is the cache's
    // hold on destroyed assets and its misses (a resource added since then loads).
    static void UnloadUnusedAssets();
};

} // namespace Engine
