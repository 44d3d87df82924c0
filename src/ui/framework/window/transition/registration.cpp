/*
 * Makes the window transitions known to the reflection system, so that they can be found by their
 * registered names and their authored fields reached by field name. The abstract bases register
 * the settings their subclasses share, such as timing, easing and the relative flag, and a
 * concrete transition adds just the values of its own. The RTTR_ENABLE lines in the class headers
 * name the base a type builds on, which ties a derived type to what is registered for its base. No
 * code has to call the block: it runs during static initialisation, when the program or library
 * holding it is loaded.
 */
#include "ui/framework/window/transition/abstract_animator_transition.h"
#include "ui/framework/window/transition/abstract_rect_transform_transition.h"
#include "ui/framework/window/transition/abstract_transform_transition.h"
#include "ui/framework/window/transition/abstract_transition.h"
#include "ui/framework/window/transition/anchored_position_transition.h"
#include "ui/framework/window/transition/canvas_group_alpha_transition.h"
#include "ui/framework/window/transition/graphic_color_transition.h"
#include "ui/framework/window/transition/image_fill_amount_transition.h"
#include "ui/framework/window/transition/position_transition.h"
#include "ui/framework/window/transition/rotation_transition.h"
#include "ui/framework/window/transition/scale_transition.h"
#include "ui/framework/window/transition/transform_transition.h"
#include "ui/framework/window/transition/trigger_animator_transition.h"

#include "device/audio/audio_object.h"
#include "engine/reflection/registration.h"

// The strings are independent of the C++ names: renaming a member leaves its string as it was, and
// whatever looks a field up by string depends on that string staying the same. The type names
// follow the C++ namespaces with dots for the colons, so the canvas transitions sit under
// Qor.UI.Canvas.Transitions. ScaleTransition offers one value twice, as the field scale and as the
// property Scale, which goes through the getter and setter; the two strings differ only in case.
// parameterHash is marked NonSerialized, unlike parameterName beside it. TriggerAnimatorTransition
// lists no field because it adds none to its base.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor::UI::Transition;
    using Qor::UI::Transition::RectTransform::AnchoredPositionTransition;
    namespace Canvas = Qor::UI::Canvas::Transitions;
    Class<AbstractTransition>("Qor.UI.Transition.AbstractTransition")
        .Field("audioObject", &AbstractTransition::audioObject)
        .Field("delay", &AbstractTransition::delay)
        .Field("time", &AbstractTransition::time)
        .Field("easeIn", &AbstractTransition::easeIn)
        .Field("easeOut", &AbstractTransition::easeOut)
        .Field("easeInAnimationCurve", &AbstractTransition::easeInAnimationCurve)
        .Field("easeOutAnimationCurve", &AbstractTransition::easeOutAnimationCurve)
        .Field("disableColliderDuringTween", &AbstractTransition::disableColliderDuringTween)
        .Field("type", &AbstractTransition::type)
        .Field("updateMode", &AbstractTransition::updateMode)
        .Field("invert", &AbstractTransition::invert);
    Class<AbstractTransformTransition>("Qor.UI.Transition.AbstractTransformTransition")
        .Field("islocal", &AbstractTransformTransition::islocal)
        .Field("isRelativ", &AbstractTransformTransition::isRelativ)
        .Field("speed", &AbstractTransformTransition::speed);
    Class<PositionTransition>("Qor.UI.Transition.PositionTransition").Field("position", &PositionTransition::position);
    Class<RotationTransition>("Qor.UI.Transition.RotationTransition").Field("rotation", &RotationTransition::rotation);
    Class<ScaleTransition>("Qor.UI.Transition.ScaleTransition")
        .Field("scale", &ScaleTransition::scale)
        .Property("Scale", &ScaleTransition::Scale, &ScaleTransition::SetScale);
    Class<TransformTransition>("Qor.UI.Transition.TransformTransition")
        .Field("position", &TransformTransition::position)
        .Field("rotation", &TransformTransition::rotation)
        .Field("scale", &TransformTransition::scale);
    Class<AbstractRectTransformTransition>("Qor.UI.Transition.AbstractRectTransformTransition")
        .Field("isRelativ", &AbstractRectTransformTransition::isRelativ)
        .Field("speed", &AbstractRectTransformTransition::speed);
    Class<AnchoredPositionTransition>("Qor.UI.Transition.RectTransform.AnchoredPositionTransition")
        .Field("position", &AnchoredPositionTransition::position);
    Class<AbstractAnimatorTransition>("Qor.UI.Transition.AbstractAnimatorTransition")
        .Field("parameterName", &AbstractAnimatorTransition::parameterName)
        .Field("parameterHash", &AbstractAnimatorTransition::parameterHash, NonSerialized);
    Class<TriggerAnimatorTransition>("Qor.UI.Transition.TriggerAnimatorTransition");
    Class<Canvas::CanvasGroupAlphaTransition>("Qor.UI.Canvas.Transitions.CanvasGroupAlphaTransition")
        .Field("alpha", &Canvas::CanvasGroupAlphaTransition::alpha);
    Class<Canvas::GraphicColorTransition>("Qor.UI.Canvas.Transitions.GraphicColorTransition")
        .Field("onlyAlpha", &Canvas::GraphicColorTransition::onlyAlpha)
        .Field("color", &Canvas::GraphicColorTransition::color)
        .Field("alpha", &Canvas::GraphicColorTransition::alpha);
    Class<Canvas::ImageFillAmountTransition>("Qor.UI.Canvas.Transitions.ImageFillAmountTransition")
        .Field("fillAmount", &Canvas::ImageFillAmountTransition::fillAmount);
}
