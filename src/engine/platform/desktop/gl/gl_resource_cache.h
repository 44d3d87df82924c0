#pragma once

#include "engine/core/object.h"

#include <cstddef>
#include <unordered_map>
#include <utility>

namespace Engine::Desktop {

// GL resources kept per engine object, held by a weak handle so that the resource goes (its
// destructor frees the GL names) once the object has died. Resource is movable and frees
// what it owns when destroyed.
template <class T, class Resource>
class GlResourceCache {
public:
    // The object's resource, or null when none was made or the object died.
    Resource* Find(const T* object)
    {
        auto it = entries_.find(object->GetInstanceID());
        if (it == entries_.end())
            return nullptr;
        if (!it->second.owner) {
            entries_.erase(it);
            return nullptr;
        }
        return &it->second.resource;
    }

    Resource& Add(T* object, Resource resource)
    {
        Entry& entry = entries_.insert_or_assign(object->GetInstanceID(), Entry{Handle<T>(object), std::move(resource)})
                           .first->second;
        return entry.resource;
    }

    // Frees the resources of the objects that died.
    void Prune() { std::erase_if(entries_, [](const auto& item) { return !item.second.owner; }); }
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Handle<T> owner;
        Resource resource;
    };
    std::unordered_map<int, Entry> entries_;
};

} // namespace Engine::Desktop
