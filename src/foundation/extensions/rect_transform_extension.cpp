#include "foundation/extensions/rect_transform_extension.h"

#include "engine/core/scene_object.h"

namespace Qor::Extensions {

void RectTransformExtension::ApplyFrom(Engine::RectTransform* rectTransform, const Engine::RectTransform* other)
{
    rectTransform->anchoredPosition = other->anchoredPosition;
    Engine::Vector3 local = rectTransform->localPosition();
    local.z = other->localPosition().z;
    rectTransform->SetLocalPosition(local);
    rectTransform->anchorMax = other->anchorMax;
    rectTransform->anchorMin = other->anchorMin;
    rectTransform->pivot = other->pivot;
    rectTransform->sizeDelta = other->sizeDelta;
}

void RectTransformExtension::GetActivateChilds(const Engine::RectTransform* rectTransform,
                                               std::vector<Engine::RectTransform*>& list)
{
    for (Engine::SceneObject* child : rectTransform->sceneObject()->children())
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(child->transform()); rect && child->activeInHierarchy())
            list.push_back(rect);
}

} // namespace Qor::Extensions
