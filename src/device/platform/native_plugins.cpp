/*
 * Keeps the name-to-plugin map as a service of the current runtime, so registrations belong to
 * that runtime rather than to the process.
 */
#include "device/platform/native_plugins.h"

#include "engine/core/runtime.h"

#include <unordered_map>

namespace Qor::Platform {
namespace {

struct Registry {
    std::unordered_map<std::string, std::shared_ptr<NativePlugin>> plugins;
};

std::unordered_map<std::string, std::shared_ptr<NativePlugin>>& Plugins()
{
    return Engine::Runtime::Current().Service<Registry>().plugins;
}

} // namespace

void NativePlugins::Register(const std::string& name, std::shared_ptr<NativePlugin> plugin)
{
    // Registering a name again replaces the earlier plugin; a caller still holding its shared_ptr
    // keeps that one alive.
    Plugins()[name] = std::move(plugin);
}

void NativePlugins::Unregister(const std::string& name) { Plugins().erase(name); }

std::shared_ptr<NativePlugin> NativePlugins::FindAny(const std::string& name)
{
    const auto found = Plugins().find(name);
    return found == Plugins().end() ? nullptr : found->second;
}

} // namespace Qor::Platform
