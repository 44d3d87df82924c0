#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

// Per-runtime service objects by type, created on first use and destroyed together. Each
// service type gets a small index of its own the first time any store asks for it, so a
// lookup, which the input, gesture and UI code make many times a frame, is an array read
// rather than a hash of the type's name.
class ServiceStore {
public:
    template <class T>
    T& Get()
    {
        const std::size_t index = IndexOf<T>();
        if (index < services_.size() && services_[index])
            return *static_cast<T*>(services_[index].get());
        // Made before its slot is looked up: a service's constructor may ask for other
        // services and so grow the list.
        std::shared_ptr<void> made(new T(), [](void* p) { delete static_cast<T*>(p); });
        if (index >= services_.size())
            services_.resize(index + 1);
        services_[index] = std::move(made);
        return *static_cast<T*>(services_[index].get());
    }
    void Clear() { services_.clear(); }

private:
    static std::size_t NextIndex();
    template <class T>
    static std::size_t IndexOf()
    {
        static const std::size_t index = NextIndex();
        return index;
    }

    std::vector<std::shared_ptr<void>> services_;
};

} // namespace Engine
