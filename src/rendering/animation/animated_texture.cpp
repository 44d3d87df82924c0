#include "rendering/animation/animated_texture.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

#include <cmath>

namespace Qor::Animation {
namespace {

// The remainder of value divided by by, with the sign of value; value itself for by = 0.
float Reduce(float value, float by) { return by != 0.0f ? std::fmod(value, by) : value; }

} // namespace

void AnimatedTexture::Awake()
{
    CachedComponent::Awake();
    cachedRenderer = sceneObject()->GetComponent<Engine::Renderer>();
}

void AnimatedTexture::Update()
{
    Engine::Renderer* renderer = cachedRenderer.Get();
    Engine::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
    if (!material)
        return;
    offset += speed * Engine::Time::deltaTime();
    const Engine::Vector2 scale = material->GetTextureScale(Engine::Material::mainTextureProperty);
    offset = {Reduce(offset.x, scale.x), Reduce(offset.y, scale.y)};
    material->SetTextureOffset(useMainTexture ? Engine::Material::mainTextureProperty : texture, offset);
}

} // namespace Qor::Animation
