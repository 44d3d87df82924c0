#pragma once

#include "engine/core/object.h"

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

// Every live engine object by instance id, and the data assets the runtime owns.
class ObjectRegistry {
public:
    void Register(Object* object) { objects_[object->GetInstanceID()] = object; }
    void Unregister(Object* object) { objects_.erase(object->GetInstanceID()); }
    Object* Find(int instanceId) const
    {
        auto it = objects_.find(instanceId);
        return it == objects_.end() ? nullptr : it->second;
    }

    Object* AdoptAsset(std::unique_ptr<Object> asset)
    {
        Object* raw = asset.get();
        if (raw)
            assets_[raw->GetInstanceID()] = std::move(asset);
        return raw;
    }
    // Hands the asset's ownership back (to be buried); null when the runtime does not own it.
    std::unique_ptr<Object> ReleaseAsset(int instanceId)
    {
        auto it = assets_.find(instanceId);
        if (it == assets_.end())
            return nullptr;
        auto out = std::move(it->second);
        assets_.erase(it);
        return out;
    }
    // In creation order.
    template <class F>
    void ForEachAsset(F&& visit) const
    {
        for (auto& [id, asset] : assets_)
            visit(asset.get());
    }
    std::vector<Object*> Assets() const
    {
        std::vector<Object*> out;
        ForEachAsset([&](Object* a) { out.push_back(a); });
        return out;
    }

private:
    std::unordered_map<int, Object*> objects_;
    // Keyed by instance id; ids count down, so this is creation order.
    std::map<int, std::unique_ptr<Object>, std::greater<int>> assets_;
};

} // namespace Engine
