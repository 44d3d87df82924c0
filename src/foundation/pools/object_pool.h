#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Qor {

template <class T>
class ObjectPool;

// An object that a pool can hand out again. The pool calls OnReturnedToPool after it
// took the object back, so the object clears itself for its next user; it runs inside
// a handle's destructor and therefore must not throw.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void OnReturnedToPool() noexcept = 0;

private:
    template <class>
    friend class ObjectPool;
    // Set while the object sits on its pool's free stack; catches a second return.
    bool inPool_ = false;
};

// Gives a pooled object back through ObjectPoolManager::ReturnObject.
struct PoolReturn {
    void operator()(IPoolObject* obj) const noexcept;
};

// Owns a pooled object while it is in use and returns it to its pool when destroyed
// or reset, also when the scope is left by an exception.
template <class T>
using Pooled = std::unique_ptr<T, PoolReturn>;

// Takes an object back without knowing its static type.
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    // Takes ownership of obj.
    virtual void Free(IPoolObject* obj) = 0;
};

namespace detail {
void LogDoubleReturn(const std::type_info& type);
} // namespace detail

template <class T>
concept Poolable = std::derived_from<T, IPoolObject> && std::default_initializable<T>;

// The free list of one concrete type; freed objects are handed out last-in, first-out.
template <class T>
class ObjectPool : public IObjectPool {
    static_assert(Poolable<T>);

public:
    // A recycled object (already cleared), or a new one when the stack is empty.
    Pooled<T> Get()
    {
        if (freeInstances.empty())
            return Pooled<T>(new T());
        T* obj = freeInstances.back().release();
        freeInstances.pop_back();
        obj->inPool_ = false;
        return Pooled<T>(obj);
    }

    // obj must be a T; anything else is a misuse and fails with std::bad_cast.
    void Free(IPoolObject* obj) override
    {
        T* item = dynamic_cast<T*>(obj);
        if (!item) {
            delete obj;
            throw std::bad_cast();
        }
        if (item->inPool_) {
            // The pool already owns it: keeping it twice would hand it to two users.
            detail::LogDoubleReturn(typeid(T));
            return;
        }
        item->inPool_ = true;
        freeInstances.emplace_back(item);
        item->OnReturnedToPool();
    }

private:
    std::vector<std::unique_ptr<T>> freeInstances;
};

// One pool per concrete type, created on first demand. Main thread only.
class ObjectPoolManager {
public:
    ObjectPoolManager() = delete;

    // Takes a T from its pool (registering the pool on first use) and runs the
    // initializer on it, when one is given.
    template <Poolable T>
    static Pooled<T> CreateObject(const std::function<void(T&)>& initializer = nullptr)
    {
        auto* pool = static_cast<ObjectPool<T>*>(FindPool(typeid(T)));
        if (!pool)
            pool = RegisterPool<T>();
        Pooled<T> obj = pool->Get();
        if (initializer)
            initializer(*obj);
        return obj;
    }

    // Only called while T has no pool.
    template <Poolable T>
    static ObjectPool<T>* RegisterPool()
    {
        auto pool = std::make_unique<ObjectPool<T>>();
        ObjectPool<T>* raw = pool.get();
        AddPool(typeid(T), std::move(pool));
        return raw;
    }

    // Takes ownership of obj and hands it to the pool of its exact run-time type. An
    // object whose type has no pool, or one returned while the application quits, is
    // not kept. Null is ignored.
    static void ReturnObject(IPoolObject* obj);

private:
    static IObjectPool* FindPool(std::type_index type);
    static void AddPool(std::type_index type, std::unique_ptr<IObjectPool> pool);
};

} // namespace Qor
