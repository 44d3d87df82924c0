#pragma once

namespace Qor {

// Marks a class whose one instance is reached through a static accessor.
class ISingleton {
public:
    virtual ~ISingleton() = default;
};

} // namespace Qor
