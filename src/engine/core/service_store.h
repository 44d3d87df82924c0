#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Engine {

// Per-runtime service objects by type, created on first use and destroyed together.
class ServiceStore {
public:
    template <class T>
    T& Get()
    {
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }
    void Clear() { services_.clear(); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
};

} // namespace Engine
