/*
 * Finds registered methods by name through reflection and calls them on components, one receiver
 * at a time or as a batch. A name leads to a per-thread table, where type and argument kind lead
 * to a handler, resolved on first use. Invoke looks up and calls in one go; Batch gathers
 * receivers with their handlers first, and Run then calls those still alive. Both end in Call,
 * which fits the argument to the parameter and logs failures. Nested batches take buffers like a
 * stack, so they must end in reverse order of creation.
 */
#include "engine/core/messages.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"

#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <unordered_map>

namespace Engine {

// Handlers are kept by name, then by type and argument kind, so a message hashes its name
// once and each receiver only its type. Per thread, so lookups take no lock; the maps'
// nodes never move, so handlers stay put.
struct Messages::HandlersByType : std::unordered_map<std::size_t, std::optional<Messages::Handler>> {};

namespace {
using HandlersByType = Messages::HandlersByType;

// Creates an empty table on a name's first use. Nothing erases tables, so the reference holds as
// long as the thread, and belongs to that thread alone.
HandlersByType& HandlersNamed(const std::string& method)
{
    // The same message is often sent many times in a row: the last name skips the hash.
    struct Cache {
        std::unordered_map<std::string, HandlersByType> byName;
        std::string lastName;
        HandlersByType* last = nullptr;
    };
    thread_local Cache cache;
    // The null test matters on the first call: lastName starts empty and would match an empty
    // method name.
    if (!cache.last || cache.lastName != method) {
        cache.last = &cache.byName[method];
        cache.lastName = method;
    }
    return *cache.last;
}

// Chooses among overloads by parameter count, not parameter type. With Hit() and Hit(int)
// registered, a send with an argument gets Hit(int); with Hit() alone it gets that as the
// fallback.
std::optional<Messages::Handler> Resolve(const rttr::type& type, const std::string& name, bool withArgument)
{
    std::optional<Messages::Handler> fallback;
    for (const auto& m : type.get_methods()) {
        if (m.get_name() != name)
            continue;
        const auto params = m.get_parameter_infos();
        if (params.size() > 1)
            continue;
        Messages::Handler handler{m, params.size() == 1, rttr::type::get<void>()};
        if (handler.takesArgument)
            handler.parameter = params.begin()->get_type();
        if (handler.takesArgument == withArgument)
            return handler;
        if (!fallback)
            fallback = handler;
    }
    return fallback;
}

template <class I>
rttr::variant SaturatedTo(double value)
{
    using Limits = std::numeric_limits<I>;
    if (std::isnan(value))
        return I{0};
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    // For a signed 64-bit I, max() rounds up to 2^63 as a double; >= also catches that value,
    // which the cast could not hold.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<I>(value);
}

// Floating-point to integer conversions saturate (NaN gives 0) where reflection's own
// conversion would be undefined.
std::optional<rttr::variant> SaturatingConversion(const rttr::variant& value, const rttr::type& wanted)
{
    const rttr::type source = value.get_type();
    const bool isFloat = source == rttr::type::get<float>();
    // An empty answer means the pair of types is not handled here, and Call turns to the variant's
    // own convert.
    if (!isFloat && source != rttr::type::get<double>())
        return std::nullopt;
    if (isFloat && wanted == rttr::type::get<int>())
        return rttr::variant(Mathf::SaturatingToInt(value.get_value<float>()));
    const double d = isFloat ? static_cast<double>(value.get_value<float>()) : value.get_value<double>();
    if (wanted == rttr::type::get<int>())
        return SaturatedTo<int>(d);
    if (wanted == rttr::type::get<long>())
        return SaturatedTo<long>(d);
    if (wanted == rttr::type::get<long long>())
        return SaturatedTo<long long>(d);
    if (wanted == rttr::type::get<short>())
        return SaturatedTo<short>(d);
    if (wanted == rttr::type::get<signed char>())
        return SaturatedTo<signed char>(d);
    if (wanted == rttr::type::get<unsigned>())
        return SaturatedTo<unsigned>(d);
    if (wanted == rttr::type::get<unsigned long>())
        return SaturatedTo<unsigned long>(d);
    if (wanted == rttr::type::get<unsigned long long>())
        return SaturatedTo<unsigned long long>(d);
    if (wanted == rttr::type::get<unsigned short>())
        return SaturatedTo<unsigned short>(d);
    if (wanted == rttr::type::get<unsigned char>())
        return SaturatedTo<unsigned char>(d);
    return std::nullopt;
}

const Messages::Handler* FindIn(HandlersByType& byType, const rttr::type& type, const std::string& method,
                                bool withArgument)
{
    // Both argument kinds share one map: type id 21 gives key 42 without an argument and 43 with
    // one.
    const std::size_t key = static_cast<std::size_t>(type.get_id()) * 2 + (withArgument ? 1 : 0);
    auto it = byType.find(key);
    if (it == byType.end())
        it = byType.emplace(key, Resolve(type, method, withArgument)).first;
    // An empty optional is a remembered miss, so the type's methods are not searched again.
    return it->second ? &*it->second : nullptr;
}

} // namespace

const Messages::Handler* Messages::Find(const rttr::type& type, const std::string& method, bool withArgument)
{
    return FindIn(HandlersNamed(method), type, method, withArgument);
}

// An invalid variant stands for no argument. True means a handler was found; a failed conversion
// or an exception is only logged in Call and still gives true.
bool Messages::Invoke(Component& component, const std::string& method, const rttr::variant& argument)
{
    const Handler* handler = Find(rttr::type::get(component), method, argument.is_valid());
    if (!handler)
        return false;
    Call(*handler, component, method, argument);
    return true;
}

void Messages::Call(const Handler& handler, Component& component, const std::string& method,
                    const rttr::variant& argument)
{
    RunLogged(
        [&] {
            if (!handler.takesArgument) {
                handler.method.invoke(component);
                return;
            }
            const rttr::type typeName = rttr::type::get(component);
            if (!argument.is_valid()) {
                Log::Error("Failed to call function " + method + " of class " + std::string(typeName.get_name()) +
                               ": calling it with no parameters but the function requires 1.",
                           &component);
                return;
            }
            if (argument.get_type() == handler.parameter) {
                handler.method.invoke(component, argument);
                return;
            }
            // Tried before convert, so a double of 1e20 for an int parameter arrives as
            // 2147483647.
            std::optional<rttr::variant> value = SaturatingConversion(argument, handler.parameter);
            if (!value) {
                // convert changes the variant in place, so it works on a copy; other receivers of
                // a batch get the same argument.
                value = argument;
                if (!value->convert(handler.parameter)) {
                    Log::Error("Failed to call function " + method + " of class " + std::string(typeName.get_name()) +
                                   ": the argument of type " + std::string(argument.get_type().get_name()) +
                                   " does not convert to " + std::string(handler.parameter.get_name()) + ".",
                               &component);
                    return;
                }
            }
            handler.method.invoke(component, *value);
        },
        &component);
}

// One receiver buffer per nesting depth of message calls; the deque keeps them in place
// while a nested call adds a deeper one.
struct Messages::Batch::Buffers {
    std::deque<std::vector<Entry>> byDepth;
    std::size_t depth = 0;
};

Messages::Batch::Buffers& Messages::Batch::PerThread()
{
    thread_local Buffers buffers;
    return buffers;
}

// Keeps references to the name and the argument, so both must outlive the batch. The name's table
// is looked up once, here.
Messages::Batch::Batch(const std::string& method, const rttr::variant& argument)
    : method_(method), argument_(argument), handlers_(&HandlersNamed(method))
{
    Buffers& buffers = PerThread();
    // The outermost batch takes buffer 0 and one opened during its Run takes buffer 1; a buffer is
    // made when its depth is first reached.
    if (buffers.byDepth.size() <= buffers.depth)
        buffers.byDepth.emplace_back();
    entries_ = &buffers.byDepth[buffers.depth++];
    entries_->clear();
}

Messages::Batch::~Batch()
{
    entries_->clear();
    --PerThread().depth;
}

void Messages::Batch::Add(Component& component)
{
    // Neighbouring receivers are often of one type.
    const rttr::type type = rttr::type::get(component);
    // lastType_ starts as void, which no component is, so the first Add looks up. A null handler
    // is remembered too.
    if (type != lastType_) {
        lastType_ = type;
        lastHandler_ = FindIn(*handlers_, type, method_, argument_.is_valid());
    }
    if (lastHandler_)
        entries_->push_back({Handle<Component>(&component), lastHandler_});
}

// Calls in the order of Add and counts receivers alive at their turn: if the first of three
// destroys the third at once, the answer is 2.
int Messages::Batch::Run()
{
    // Entries added by nested sends go to deeper buffers, so this one stays as taken.
    int received = 0;
    for (const Entry& entry : *entries_)
        if (Component* c = entry.target.Get()) {
            Call(*entry.handler, *c, method_, argument_);
            ++received;
        }
    return received;
}

} // namespace Engine
