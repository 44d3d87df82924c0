#include "engine/core/handle_types.h"

#include <mutex>
#include <unordered_map>

namespace Engine {
namespace {
std::mutex mutex;
std::unordered_map<rttr::type::type_id, HandleTypeInfo>& Table()
{
    static std::unordered_map<rttr::type::type_id, HandleTypeInfo> table;
    return table;
}
std::unordered_map<rttr::type::type_id, OptionalHandleTypeInfo>& Optionals()
{
    static std::unordered_map<rttr::type::type_id, OptionalHandleTypeInfo> table;
    return table;
}
} // namespace

void HandleTypes::Add(const HandleTypeInfo& info)
{
    std::lock_guard lock(mutex);
    Table()[info.handleType.get_id()] = info;
}

const HandleTypeInfo* HandleTypes::Find(const rttr::type& handleType)
{
    std::lock_guard lock(mutex);
    auto it = Table().find(handleType.get_id());
    return it == Table().end() ? nullptr : &it->second;
}

void HandleTypes::AddOptional(const OptionalHandleTypeInfo& info)
{
    std::lock_guard lock(mutex);
    Optionals()[info.optionalType.get_id()] = info;
}

const OptionalHandleTypeInfo* HandleTypes::FindOptional(const rttr::type& optionalType)
{
    std::lock_guard lock(mutex);
    auto it = Optionals().find(optionalType.get_id());
    return it == Optionals().end() ? nullptr : &it->second;
}

} // namespace Engine
