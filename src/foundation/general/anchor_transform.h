#pragma once

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "foundation/singletons/cached_component.h"

#include <cstdint>

namespace Qor::General {

// Makes its object follow another transform's world position and rotation, at the
// point of the frame that updateType names. In the editor it follows on every frame
// update, whatever updateType says.
class AnchorTransform : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // Which parts of the placement are copied. Scale is carried as data only.
    enum class AnchorType : std::int32_t { Rotation = 1, Position = 2, Scale = 4 };
    enum class UpdateType : std::int32_t { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

    Engine::Handle<Engine::Transform> target;
    AnchorType linkType = AnchorType{0};
    UpdateType updateType = UpdateType::Update;

    void OnEnable() override;
    void OnDisable() override {}
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    // Copies the target's placement; nothing without a target.
    virtual void UpdateAnchor();

    static constexpr bool HasFlag(AnchorType flags, AnchorType flag)
    {
        return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
    }
};

constexpr AnchorTransform::AnchorType operator|(AnchorTransform::AnchorType a, AnchorTransform::AnchorType b)
{
    return static_cast<AnchorTransform::AnchorType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

} // namespace Qor::General
