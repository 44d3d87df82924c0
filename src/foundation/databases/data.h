#pragma once

#include "foundation/databases/object_database.h"
#include "foundation/singletons/component_singleton.h"

#include <optional>
#include <string>
#include <vector>

namespace Qor {

// The scene's registry of object databases. Every lookup goes through the live instance
// and answers false, null or 0 without one.
class Data : public ComponentSingleton<Data> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // Built on first use.
    const DatabaseTypeMap& Dict();

    // The database mapped to T, when it is alive and serves T.
    template <class T>
    static bool TryGetDatabase(AbstractGenericObjectDatabase<T>*& database)
    {
        database = nullptr;
        Data* data = Instance();
        if (!Engine::IsAlive(data))
            return false;
        const DatabaseTypeMap& map = data->Dict();
        if (auto it = map.find(rttr::type::get<T>().get_id()); it != map.end())
            database = dynamic_cast<AbstractGenericObjectDatabase<T>*>(it->second.Get());
        return database != nullptr;
    }

    // Only while the game runs (PlayingOnlyException otherwise).
    template <class T>
    static bool TryGetAsset(const std::string& id, T*& asset)
    {
        asset = nullptr;
        AbstractGenericObjectDatabase<T>* database = nullptr;
        IIdAsset* found = nullptr;
        if (TryGetDatabase(database) && database->TryGetAsset(id, found))
            asset = dynamic_cast<T*>(found);
        return asset != nullptr;
    }

    template <class T>
    static int GetAssetCount()
    {
        AbstractGenericObjectDatabase<T>* database = nullptr;
        return TryGetDatabase(database) ? database->GetAssetCount() : 0;
    }

    template <class T>
    static T* GetAssetAt(int index)
    {
        AbstractGenericObjectDatabase<T>* database = nullptr;
        return TryGetDatabase(database) ? dynamic_cast<T*>(database->GetAssetAt(index)) : nullptr;
    }

    std::vector<Engine::Handle<AbstractObjectDatabase>> databases;
    std::optional<DatabaseTypeMap> dict;
};

} // namespace Qor
