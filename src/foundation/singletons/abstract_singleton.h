#pragma once

#include "foundation/singletons/isingleton.h"

#include <memory>

namespace Qor {

// A plain object created on first access and kept to the end of the process.
// Takes no lock: the first access must happen on the main thread.
template <class T>
class AbstractSingleton : public ISingleton {
public:
    static T* Instance()
    {
        if (!s_instance)
            s_instance.reset(new T());
        return s_instance.get();
    }

protected:
    AbstractSingleton() = default;

private:
    static inline std::unique_ptr<T> s_instance;
};

} // namespace Qor
