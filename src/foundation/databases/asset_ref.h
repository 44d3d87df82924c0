#pragma once

#include "engine/reflection/registration.h"
#include "foundation/databases/data.h"
#include "foundation/databases/id_asset.h"
#include "foundation/databases/runtime_database_manager.h"

#include <string>
#include <string_view>

namespace Qor {

// A reference to an id asset that stores only the id and finds the asset on first use:
// through the scene's Data registry when one is alive, else through the resources'
// RuntimeDatabaseManager. An AssetRef field of authored content is written {"id": "..."};
// register each kind once with Register.
template <class T>
class AssetRef {
public:
    static void Register(std::string_view fullName)
    {
        Engine::Reflection::Class<AssetRef>(fullName).Serializable().Field("id", &AssetRef::id);
    }

    AssetRef() = default;
    AssetRef(const T* target) : asset(target), id(Engine::IsAlive(target) ? target->Id() : IdAsset::InvalidId) {}
    explicit AssetRef(std::string assetId) : id(std::move(assetId)) {}

    // Resolves the id first when no asset is held. Only while the game runs
    // (PlayingOnlyException otherwise).
    T* Asset()
    {
        if (!asset && id != IdAsset::InvalidId) {
            T* found = nullptr;
            if (Engine::IsAlive(Data::Instance()))
                Data::TryGetAsset<T>(id, found);
            else
                RuntimeDatabaseManager::TryGetAsset<T>(id, found);
            asset = found;
        }
        return asset.Get();
    }
    // Null clears both the asset and the id.
    void SetAsset(const T* target)
    {
        asset = target;
        id = Engine::IsAlive(target) ? target->Id() : IdAsset::InvalidId;
    }

    const std::string& Id() const { return id; }
    // Drops the held asset, so the next read resolves the new id.
    void SetId(std::string newId)
    {
        id = std::move(newId);
        asset.Reset();
    }

    operator T*() { return Asset(); }

    Engine::Handle<T> asset; // not serialized
    std::string id = IdAsset::InvalidId;
};

} // namespace Qor
