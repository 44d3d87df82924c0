#pragma once

#include "foundation/databases/object_database.h"
#include "foundation/singletons/isingleton.h"

#include <optional>
#include <string>
#include <vector>

namespace Qor {

// The registry of object databases kept in the resources as "RuntimeDatabaseManager". The
// static lookups go through the loaded asset and answer false, null or 0 without one.
class RuntimeDatabaseManager : public Engine::DataAsset, public ISingleton {
    RTTR_ENABLE(Engine::DataAsset)
public:
    static inline const std::string fileName = "RuntimeDatabaseManager";

    // Loaded from the resources while no live instance is cached; null when there is none.
    static RuntimeDatabaseManager* Instance();

    // Built on first use and again by each Initialize.
    const DatabaseTypeMap& CachedDatabaseDictionary();

    // True when every mapped database is initialized, also when there is none.
    static bool IsInitialized();
    // Rebuilds the map, then initializes each mapped database that is not yet initialized.
    static void Initialize();
    // Only when IsInitialized: shuts down each mapped database that is initialized.
    static void Shutdown();

    template <class T>
    static bool TryGetDatabase(IObjectDatabase*& database)
    {
        database = nullptr;
        RuntimeDatabaseManager* manager = Instance();
        if (!manager)
            return false;
        const DatabaseTypeMap& map = manager->CachedDatabaseDictionary();
        if (auto it = map.find(rttr::type::get<T>().get_id()); it != map.end())
            database = it->second.Get();
        return database != nullptr;
    }

    // Only while the game runs (PlayingOnlyException otherwise).
    template <class T>
    static bool TryGetAsset(const std::string& id, T*& asset)
    {
        asset = nullptr;
        IObjectDatabase* database = nullptr;
        IIdAsset* found = nullptr;
        if (TryGetDatabase<T>(database) && database->TryGetAsset(id, found))
            asset = dynamic_cast<T*>(found);
        return asset != nullptr;
    }

    template <class T>
    static int GetAssetCount()
    {
        IObjectDatabase* database = nullptr;
        return TryGetDatabase<T>(database) ? database->GetAssetCount() : 0;
    }

    template <class T>
    static T* GetAssetAt(int index)
    {
        IObjectDatabase* database = nullptr;
        return TryGetDatabase<T>(database) ? dynamic_cast<T*>(database->GetAssetAt(index)) : nullptr;
    }

    // Authored; nothing reads it at run time.
    bool manual = false;
    std::vector<Engine::Handle<AbstractObjectDatabase>> databases;
    std::optional<DatabaseTypeMap> cachedDatabaseDictionary;

private:
    template <class F>
    static void ForEachMapped(F&& visit)
    {
        if (RuntimeDatabaseManager* manager = Instance())
            for (const auto& [type, database] : manager->CachedDatabaseDictionary())
                if (AbstractObjectDatabase* live = database.Get())
                    visit(*live);
    }

    static inline Engine::Handle<RuntimeDatabaseManager> instance;
};

} // namespace Qor
