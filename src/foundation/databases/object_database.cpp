/*
 * Maps each served object type to its database, and starts and stops the databases of the runtime
 * manager. Data and RuntimeDatabaseManager each keep their own cached map, built by the same
 * helper from their own list of databases. A cached map does not follow later changes to that
 * list; the manager's is rebuilt by Initialize.
 */
#include "foundation/databases/object_database.h"

#include "foundation/attributes/editor_attributes.h"
#include "foundation/databases/data.h"
#include "foundation/databases/runtime_database_manager.h"

namespace Qor {

// Handles that yield null are skipped. A database that serves three types gets three entries, and
// when two databases serve the same type, the later one in the list wins.
DatabaseTypeMap BuildDatabaseTypeMap(const std::vector<Engine::Handle<AbstractObjectDatabase>>& databases)
{
    DatabaseTypeMap map;
    for (const auto& entry : databases)
        if (AbstractObjectDatabase* database = entry.Get())
            for (const rttr::type& type : database->ObjectTypes())
                map[type.get_id()] = entry;
    return map;
}

const DatabaseTypeMap& Data::Dict()
{
    if (!dict)
        dict = BuildDatabaseTypeMap(databases);
    return *dict;
}

RuntimeDatabaseManager* RuntimeDatabaseManager::Instance()
{
    // A load that yields nothing leaves the handle empty, so the next call tries again and callers
    // must accept null.
    if (!instance)
        instance = Engine::Resources::Load<RuntimeDatabaseManager>(fileName);
    return instance.Get();
}

const DatabaseTypeMap& RuntimeDatabaseManager::CachedDatabaseDictionary()
{
    if (!cachedDatabaseDictionary)
        cachedDatabaseDictionary = BuildDatabaseTypeMap(databases);
    return *cachedDatabaseDictionary;
}

bool RuntimeDatabaseManager::IsInitialized()
{
    // Starts true, so with no mapped database the answer is true; one uninitialized database turns
    // it false for good.
    bool initialized = true;
    ForEachMapped([&](AbstractObjectDatabase& database) { initialized = initialized && database.IsInitialized(); });
    return initialized;
}

void RuntimeDatabaseManager::Initialize()
{
    RuntimeDatabaseManager* manager = Instance();
    if (!manager)
        return;
    // Replaces any map built earlier, so databases added to the list since then are included.
    manager->cachedDatabaseDictionary = BuildDatabaseTypeMap(manager->databases);
    ForEachMapped([](AbstractObjectDatabase& database) {
        // Makes a repeated call skip the databases that are already running.
        if (!database.IsInitialized())
            database.Initialize();
    });
}

void RuntimeDatabaseManager::Shutdown()
{
    if (!IsInitialized())
        return;
    ForEachMapped([](AbstractObjectDatabase& database) {
        if (database.IsInitialized())
            database.Shutdown();
    });
}

} // namespace Qor

// Neither cached map is registered, only the lists they are built from. Both lists hold handles to
// AbstractObjectDatabase, which is registered as a handle type here.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using Qor::AssetVerifier::Attributes::VerifyContiguousAttribute;
    using Qor::AssetVerifier::Attributes::VerifyNotNullOrEmpty;

    Class<Qor::IIdAsset>("Qor.IIdAsset");
    Class<Qor::IdAsset>("Qor.IdAsset").Field("id", &Qor::IdAsset::id, Qor::Attributes::GuidAttribute{}, VerifyNotNullOrEmpty{});
    Class<Qor::IObjectDatabase>("Qor.IObjectDatabase");
    Class<Qor::AbstractObjectDatabase>("Qor.AbstractObjectDatabase");
    Engine::HandleTypes::Register<Qor::AbstractObjectDatabase>();
    Class<Qor::Data>("Qor.Data").Field("databases", &Qor::Data::databases);
    Class<Qor::RuntimeDatabaseManager>("Qor.RuntimeDatabaseManager")
        .Field("manual", &Qor::RuntimeDatabaseManager::manual)
        .Field("databases", &Qor::RuntimeDatabaseManager::databases, VerifyContiguousAttribute{});
}
