/*
 * Stores the reflection info of handle types and of optional handle types in two separate tables,
 * each keyed by the id of the type described. Registration writes an entry and lookups return a
 * pointer into the table, or null for a type never registered.
 */
#include "engine/core/handle_types.h"

#include <mutex>
#include <unordered_map>

namespace Engine {
namespace {

// One mutex serves both tables.
std::mutex mutex;

// Infos by the type they describe; entries never move once added.
template <class Info>
class InfoTable {
public:
    static void Add(const rttr::type& type, const Info& info)
    {
        std::lock_guard lock(mutex);
        // Registering a type again overwrites its entry in place, so pointers returned earlier
        // then show the new info.
        Table()[type.get_id()] = info;
    }
    static const Info* Find(const rttr::type& type)
    {
        std::lock_guard lock(mutex);
        auto it = Table().find(type.get_id());
        return it == Table().end() ? nullptr : &it->second;
    }

private:
    static std::unordered_map<rttr::type::type_id, Info>& Table()
    {
        static std::unordered_map<rttr::type::type_id, Info> table;
        return table;
    }
};

} // namespace

void HandleTypes::Add(const HandleTypeInfo& info) { InfoTable<HandleTypeInfo>::Add(info.handleType, info); }

const HandleTypeInfo* HandleTypes::Find(const rttr::type& handleType)
{
    return InfoTable<HandleTypeInfo>::Find(handleType);
}

void HandleTypes::AddOptional(const OptionalHandleTypeInfo& info)
{
    InfoTable<OptionalHandleTypeInfo>::Add(info.optionalType, info);
}

const OptionalHandleTypeInfo* HandleTypes::FindOptional(const rttr::type& optionalType)
{
    return InfoTable<OptionalHandleTypeInfo>::Find(optionalType);
}

} // namespace Engine
