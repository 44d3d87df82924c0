/*
 * Holds the process-wide tables of reflected classes, enums and interned names, and walks class
 * hierarchies through them. Declarations and Intern take the lock exclusively, lookups share it.
 * The lock guards the tables alone: a caller of DeclareClass fills in the returned ClassInfo after
 * the lock is released, so a class must be fully registered before other threads read it. The
 * hierarchy walks look up each base afresh and pass over one that is not registered, along with
 * everything above it.
 */
#include "engine/reflection/registry.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace Engine::Reflection {
namespace {

struct Tables {
    std::shared_mutex mutex;
    // Owns each ClassInfo on the heap, so the pointers in byType and byName and the references
    // given to callers survive rehashing.
    std::unordered_map<std::type_index, std::unique_ptr<ClassInfo>> classes;
    std::unordered_map<rttr::type::type_id, const ClassInfo*> byType;
    std::unordered_map<std::string, const ClassInfo*> byName;
    std::unordered_map<rttr::type::type_id, EnumInfo> enums;
    // Node-based, so views of stored names stay valid as the set grows; entries must never be
    // erased.
    std::unordered_set<std::string> names;
};

Tables& State()
{
    // Built on first use, so registration run during static initialisation of another source file
    // finds the tables ready.
    static Tables tables;
    return tables;
}

} // namespace

const EnumMember* EnumInfo::Find(std::int64_t value) const
{
    auto it = std::find_if(members.begin(), members.end(), [&](const EnumMember& m) { return m.value == value; });
    return it == members.end() ? nullptr : &*it;
}

std::optional<std::int64_t> EnumInfo::Parse(std::string_view name) const
{
    for (const EnumMember& m : members)
        if (m.name == name)
            return m.value;
    return std::nullopt;
}

std::string_view Intern(std::string_view name)
{
    Tables& t = State();
    std::unique_lock lock(t.mutex);
    return *t.names.emplace(name).first;
}

ClassInfo& DeclareClass(std::type_index id, const rttr::type& type, std::string_view fullName)
{
    Tables& t = State();
    std::unique_lock lock(t.mutex);
    // A repeat under the same name returns the existing entry, so a class can be registered in
    // several steps.
    if (auto it = t.classes.find(id); it != t.classes.end()) {
        if (it->second->fullName != fullName)
            throw std::logic_error("Reflection: class '" + it->second->fullName + "' registered again as '" +
                                   std::string(fullName) + "'");
        return *it->second;
    }
    if (t.byName.count(std::string(fullName)))
        throw std::logic_error("Reflection: two classes registered as '" + std::string(fullName) + "'");
    auto info = std::make_unique<ClassInfo>();
    info->fullName = fullName;
    info->type = type;
    info->id = id;
    ClassInfo& added = *info;
    t.byType[type.get_id()] = &added;
    t.byName[added.fullName] = &added;
    t.classes.emplace(id, std::move(info));
    return added;
}

void DeclareEnum(EnumInfo info)
{
    Tables& t = State();
    std::unique_lock lock(t.mutex);
    // Stable, so members of equal value keep declared order: B=1, A=0, C=1 becomes A, B, C, and
    // Find(1) returns B.
    std::stable_sort(info.members.begin(), info.members.end(),
                     [](const EnumMember& a, const EnumMember& b) { return a.value < b.value; });
    const auto key = info.type.get_id();
    if (auto it = t.enums.find(key); it != t.enums.end() && it->second.fullName != info.fullName)
        throw std::logic_error("Reflection: enum '" + it->second.fullName + "' registered again as '" +
                               info.fullName + "'");
    t.enums[key] = std::move(info);
}

const ClassInfo* FindClass(std::type_index id)
{
    Tables& t = State();
    std::shared_lock lock(t.mutex);
    auto it = t.classes.find(id);
    return it == t.classes.end() ? nullptr : it->second.get();
}

const ClassInfo* FindClass(const rttr::type& type)
{
    Tables& t = State();
    std::shared_lock lock(t.mutex);
    auto it = t.byType.find(type.get_id());
    return it == t.byType.end() ? nullptr : it->second;
}

const ClassInfo* FindClassByName(std::string_view fullName)
{
    Tables& t = State();
    std::shared_lock lock(t.mutex);
    auto it = t.byName.find(std::string(fullName));
    return it == t.byName.end() ? nullptr : it->second;
}

const EnumInfo* FindEnum(const rttr::type& type)
{
    Tables& t = State();
    std::shared_lock lock(t.mutex);
    auto it = t.enums.find(type.get_id());
    return it == t.enums.end() ? nullptr : &it->second;
}

void VisitMembers(const ClassInfo& info, void* object,
                  const std::function<void(const MemberInfo& member, void* declaringObject)>& visit)
{
    // FindClass releases its lock before returning, so none is held here while visit runs and it
    // may query the registry itself.
    for (const BaseLink& link : info.bases)
        if (const ClassInfo* base = FindClass(link.base))
            VisitMembers(*base, link.upcast(object), visit);
    for (const MemberInfo& member : info.members)
        visit(member, object);
}

const MemberInfo* FindMember(const ClassInfo& info, std::string_view name, void*& object)
{
    // Own members come before bases, so a redeclared name hides the inherited one.
    for (const MemberInfo& member : info.members)
        if (member.name == name)
            return &member;
    for (const BaseLink& link : info.bases) {
        const ClassInfo* base = FindClass(link.base);
        // The upcast goes into a local, so object changes only once the member is found and a
        // failed branch leaves it intact for the next base.
        void* adjusted = base ? link.upcast(object) : nullptr;
        if (const MemberInfo* found = base ? FindMember(*base, name, adjusted) : nullptr) {
            object = adjusted;
            return found;
        }
    }
    return nullptr;
}

void* Upcast(const ClassInfo& from, void* object, std::type_index to)
{
    if (from.id == to)
        return object;
    // Depth-first, with one upcast per level, because a base can lie at an offset inside the
    // derived object, as a second base usually does.
    for (const BaseLink& link : from.bases)
        if (const ClassInfo* base = FindClass(link.base))
            if (void* found = Upcast(*base, link.upcast(object), to))
                return found;
    return nullptr;
}

} // namespace Engine::Reflection
