#include "foundation/extensions/rect_transform_extension.h"

#include "engine/core/scene_object.h"

namespace Qor::Extensions {

void RectTransformExtension::ApplyFrom(Engine::RectTransform* rectTransform, const Engine::RectTransform* other)
{
    rectTransform->SetAnchoredPosition3D(other->anchoredPosition3D());
    rectTransform->SetAnchorMax(other->anchorMax());
    rectTransform->SetAnchorMin(other->anchorMin());
    rectTransform->SetOffsetMax(other->offsetMax());
    rectTransform->SetOffsetMin(other->offsetMin());
    rectTransform->SetPivot(other->pivot());
    rectTransform->SetSizeDelta(other->sizeDelta());
}

void RectTransformExtension::GetActivateChilds(const Engine::RectTransform* rectTransform,
                                               std::vector<Engine::RectTransform*>& list)
{
    for (Engine::SceneObject* child : rectTransform->sceneObject()->children())
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(child->transform()); rect && child->activeInHierarchy())
            list.push_back(rect);
}

} // namespace Qor::Extensions
