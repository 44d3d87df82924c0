#pragma once

#include "engine/core/application.h"
#include "engine/core/asset.h"
#include "engine/core/handle_types.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflection/registration.h"
#include "foundation/databases/id_asset.h"
#include "foundation/singletons/exceptions.h"
#include "foundation/verifier/verify_attributes.h"

#include <rttr/type.h>

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Qor {

// Dead entries of a database are skipped: a predicate only ever sees a live asset.
using IdAssetPredicate = std::function<bool(IIdAsset& asset)>;

class IObjectDatabase {
    RTTR_ENABLE()
public:
    virtual ~IObjectDatabase() = default;

    // The asset types the database serves.
    virtual std::vector<rttr::type> ObjectTypes() const = 0;
    virtual bool IsInitialized() const = 0;
    // Only while the game runs; PlayingOnlyException otherwise.
    virtual bool TryGetAsset(const std::string& id, IIdAsset*& asset) = 0;
    virtual int GetAssetCount() const = 0;
    // Null for a destroyed entry or an index out of range.
    virtual IIdAsset* GetAssetAt(int index) const = 0;
    virtual std::vector<IIdAsset*> FindAll(const IdAssetPredicate& predicate) const = 0;
    virtual void FindAll(std::vector<IIdAsset*>& list, const IdAssetPredicate& predicate) const = 0;
    virtual IIdAsset* FindFirst(const IdAssetPredicate& predicate) const = 0;
    virtual void Initialize() = 0;
    virtual void Shutdown() = 0;
};

class AbstractObjectDatabase : public Engine::DataAsset, public IObjectDatabase {
    RTTR_ENABLE(Engine::DataAsset, IObjectDatabase)
};

// The authored assets of one type, found by id once the id map is built.
//
// A concrete database derives from it, declares RTTR_ENABLE(Qor::AbstractGenericObjectDatabase<T>)
// and registers this base once, with Register, beside its own registration.
template <class T>
class AbstractGenericObjectDatabase : public AbstractObjectDatabase {
    RTTR_ENABLE(AbstractObjectDatabase)
    static_assert(std::is_base_of_v<Engine::Object, T> && std::is_base_of_v<IIdAsset, T>,
                  "a database holds engine objects that carry an id");

public:
    using const_iterator = typename std::vector<Engine::Handle<T>>::const_iterator;

    static void Register(std::string_view fullName)
    {
        Engine::HandleTypes::Register<T>();
        Engine::Reflection::Class<AbstractGenericObjectDatabase>(fullName).Field(
            "assets", &AbstractGenericObjectDatabase::assets, AssetVerifier::Attributes::VerifyContiguousAttribute{});
    }

    std::vector<rttr::type> ObjectTypes() const override { return {rttr::type::get<T>()}; }
    bool IsInitialized() const override { return cachedAssetDictionary.has_value(); }

    bool TryGetAsset(const std::string& id, IIdAsset*& asset) override
    {
        asset = nullptr;
        if (!Engine::Application::isPlaying())
            throw PlayingOnlyException();
        if (!cachedAssetDictionary)
            BuildAssetDictionary();
        if (auto it = cachedAssetDictionary->find(id); it != cachedAssetDictionary->end())
            asset = it->second.Get();
        return asset != nullptr;
    }

    int GetAssetCount() const override { return static_cast<int>(assets.size()); }
    IIdAsset* GetAssetAt(int index) const override
    {
        if (index < 0 || index >= GetAssetCount()) {
            Engine::Log::Error("Database '" + name() + "': no asset at index " + std::to_string(index));
            return nullptr;
        }
        return assets[static_cast<std::size_t>(index)].Get();
    }

    std::vector<IIdAsset*> FindAll(const IdAssetPredicate& predicate) const override
    {
        std::vector<IIdAsset*> list;
        FindAll(list, predicate);
        return list;
    }
    void FindAll(std::vector<IIdAsset*>& list, const IdAssetPredicate& predicate) const override
    {
        for (T* asset : Live())
            if (predicate(*asset))
                list.push_back(asset);
    }
    IIdAsset* FindFirst(const IdAssetPredicate& predicate) const override
    {
        for (T* asset : Live())
            if (predicate(*asset))
                return asset;
        return nullptr;
    }

    // Typed forms: the predicate takes a T&.
    template <class Predicate>
        requires std::predicate<Predicate&, T&>
    void FindAll(std::vector<T*>& list, Predicate predicate) const
    {
        for (T* asset : Live())
            if (predicate(*asset))
                list.push_back(asset);
    }
    template <class Predicate>
        requires std::predicate<Predicate&, T&>
    T* FindFirst(Predicate predicate) const
    {
        for (T* asset : Live())
            if (predicate(*asset))
                return asset;
        return nullptr;
    }

    // A uniformly drawn entry; null for an empty database.
    T* GetRandomAsset() const
    {
        if (assets.empty())
            return nullptr;
        return assets[static_cast<std::size_t>(Engine::Random::Range(0, GetAssetCount()))].Get();
    }

    void Initialize() override { BuildAssetDictionary(); }
    // The id map stays, empty: the database still reports initialized.
    void Shutdown() override
    {
        if (cachedAssetDictionary)
            cachedAssetDictionary->clear();
    }

    const_iterator begin() const { return assets.begin(); }
    const_iterator end() const { return assets.end(); }

    std::vector<Engine::Handle<T>> assets;
    // Built at run time, never saved.
    std::optional<std::unordered_map<std::string, Engine::Handle<T>>> cachedAssetDictionary;

protected:
    // A later asset with the same id replaces an earlier one.
    virtual void BuildAssetDictionary()
    {
        if (!Engine::Application::isPlaying())
            throw PlayingOnlyException();
        std::unordered_map<std::string, Engine::Handle<T>> map;
        for (T* asset : Live())
            map[asset->Id()] = Engine::Handle<T>(asset);
        cachedAssetDictionary = std::move(map);
    }

private:
    std::vector<T*> Live() const
    {
        std::vector<T*> live;
        for (const Engine::Handle<T>& entry : assets)
            if (T* asset = entry.Get())
                live.push_back(asset);
        return live;
    }
};

// The database serving each asset type.
using DatabaseTypeMap = std::unordered_map<rttr::type::type_id, Engine::Handle<AbstractObjectDatabase>>;

// Every type of each live database in list order; a later database replaces an earlier one.
DatabaseTypeMap BuildDatabaseTypeMap(const std::vector<Engine::Handle<AbstractObjectDatabase>>& databases);

} // namespace Qor
