#pragma once

#include "engine/core/object.h"

#include <rttr/method.h>
#include <rttr/type.h>
#include <rttr/variant.h>

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

class Component;

// Calls of registered methods by name: the engine's messages.
class Messages {
public:
    // A registered method resolved for one (type, name, with or without argument).
    struct Handler {
        rttr::method method;
        bool takesArgument = false;
        rttr::type parameter = rttr::type::get<void>();
    };

    // The method of that name taking no or one parameter, preferring the one that fits
    // whether an argument is given; null when the type has none. Resolved once per
    // (type, name, argument kind) and kept.
    static const Handler* Find(const rttr::type& type, const std::string& method, bool withArgument);

    // Calls the component's registered method of that name with no or one argument.
    // A method without a parameter ignores the argument; one with a parameter gets the
    // argument converted to its type (floating-point values to integers saturate, NaN
    // gives 0). False when the component has no such method. Anything the method throws
    // is logged with the component as context.
    static bool Invoke(Component& component, const std::string& method, const rttr::variant& argument);
    static void Call(const Handler& handler, Component& component, const std::string& method,
                     const rttr::variant& argument);

    // The resolved handlers of one method name, by type and argument kind.
    struct HandlersByType;

    // The receivers of one message, taken as handles before any is called, so a handler
    // may destroy others. Its buffer is reused across calls (nested sends included).
    class Batch {
    public:
        Batch(const std::string& method, const rttr::variant& argument);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        // Takes the component when its type handles the message.
        void Add(Component& component);
        // Calls every receiver still alive; the number of receivers taken.
        int Run();

    private:
        struct Entry {
            Handle<Component> target;
            const Handler* handler;
        };
        struct Buffers;
        static Buffers& PerThread();
        const std::string& method_;
        const rttr::variant& argument_;
        HandlersByType* handlers_;
        std::vector<Entry>* entries_;
        rttr::type lastType_ = rttr::type::get<void>();
        const Handler* lastHandler_ = nullptr;
    };
};

} // namespace Engine
