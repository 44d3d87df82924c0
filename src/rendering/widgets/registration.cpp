/*
 * Makes the widget components known to the reflection system under fixed string names, together
 * with the fields and touch handlers listed for them. The handlers are entered by name because
 * touches arrive as messages.
 */
#include "engine/reflection/registration.h"
#include "rendering/widgets/coroutine_instance.h"
#include "rendering/widgets/vertex_alpha.h"
#include "rendering/widgets/widget_3d.h"

// The block runs during static initialisation, so the names exist before main begins.
RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    Class<Widget3D>("Widget3D")
        .Field("minHoldTime", &Widget3D::minHoldTime)
        .Method("OnTouchEnter", &Widget3D::OnTouchEnter)
        .Method("OnTouchExit", &Widget3D::OnTouchExit)
        .Method("OnTouchEnded", &Widget3D::OnTouchEnded)
        .Method("OnTouchMove", &Widget3D::OnTouchMove);
    using Mewsly::Rendering::VertexAlpha;
    Class<VertexAlpha>("Mewsly.Rendering.VertexAlpha")
        .Field("alpha", &VertexAlpha::alpha)
        .Field("recalculateNormals", &VertexAlpha::recalculateNormals)
        .Field("usesDirt", &VertexAlpha::usesDirt);
    Class<CoroutineInstance>("CoroutineInstance");
}
