#pragma once

#include "visualsm/core/clone_scope.h"

#include "engine/core/asset.h"
#include "engine/core/object.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Qor::Graphs {

class GraphController;

// The base of every graph, node, transition, action, condition and parameter of a
// controller: an authored data asset with a stable identity that copies carry along, so
// that saved records find the same state again in every run.
class AbstractGraphObject : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    static inline const std::string InvalidGuid{};
    static constexpr std::int32_t InvalidGuidHash = 0;

    std::string guid;
    std::int32_t guidHash = InvalidGuidHash;

    virtual GraphController* Controller() const = 0;

    // Made on first use when the object has none yet.
    const std::string& Guid();
    std::int32_t GuidHash() const { return guidHash; }
    void InitGuid();

    // A callable that runs `call` only while this object is alive: what an action or a
    // condition hands to engine services, so that nothing reaches it once it is destroyed.
    template <class F>
    auto Weak(F call) const
    {
        return [self = Engine::Handle<Engine::Object>(this), call = std::move(call)](auto&&... args) {
            if (self)
                call(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    void OnEnable() override;
};

// The engine's copy of a graph object under the template's own name and the given flags.
template <class T>
T* CloneGraphObject(const T* source, std::uint32_t hideFlags)
{
    T* clone = Engine::DataAsset::Clone(source);
    CloneScope::Track(clone);
    clone->SetName(source->name());
    clone->SetHideFlags(hideFlags);
    return clone;
}

} // namespace Qor::Graphs
