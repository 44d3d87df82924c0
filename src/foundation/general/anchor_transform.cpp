/*
 * Copies the target's world pose onto this object from one of three frame callbacks, which all
 * funnel into UpdateAnchor.
 */
#include "foundation/general/anchor_transform.h"

#include "engine/core/application.h"

namespace Qor::General {

void AnchorTransform::OnEnable() { CachedComponent::OnEnable(); }

void AnchorTransform::Update()
{
    // Outside play mode this is the only callback that passes, since the other two require
    // isPlaying.
    if (updateType == UpdateType::Update || !Engine::Application::isPlaying())
        UpdateAnchor();
}

void AnchorTransform::FixedUpdate()
{
    if (updateType == UpdateType::FixedUpdate && Engine::Application::isPlaying())
        UpdateAnchor();
}

void AnchorTransform::LateUpdate()
{
    if (updateType == UpdateType::LateUpdate && Engine::Application::isPlaying())
        UpdateAnchor();
}

void AnchorTransform::UpdateAnchor()
{
    Engine::Transform* followed = target.Get();
    if (!followed)
        return;
    // Each part is tested separately: 3 (Rotation 1 plus Position 2) copies both, and the default
    // 0 copies nothing.
    if (HasFlag(linkType, AnchorType::Position))
        cachedTransform()->SetPosition(followed->position());
    if (HasFlag(linkType, AnchorType::Rotation))
        cachedTransform()->SetRotation(followed->rotation());
}

} // namespace Qor::General
