/*
 * Describes the general components to the reflection system, so that their fields and enum values
 * can be found by text name at run time. Each enum is registered ahead of the class whose fields
 * use it, and each field name is tied to a member pointer. The names are plain strings, separate
 * from the C++ identifiers: renaming a member in code does not change its registered name, and
 * changing a string affects whoever looks it up.
 */
#include "engine/reflection/registration.h"
#include "foundation/general/anchor_transform.h"
#include "foundation/general/callback_components.h"
#include "foundation/general/constrain_transform.h"
#include "foundation/general/lock_transform.h"

// The RTTR macro runs this block during static initialization, before main, so it should not
// depend on other static objects being ready. AnchorType and TransformConstraints hold bit values,
// and only the single bits are named: FreezePositionX with FreezeRotationY is 2 + 32 = 34, which
// has no entry of its own. Zero is named None for the constraints but has no name for AnchorType,
// although linkType starts there. The two delegate classes are registered without fields, so their
// callbacks are not listed here.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor::General;
    using Anchor = AnchorTransform::AnchorType;
    using Update = AnchorTransform::UpdateType;
    using Constraint = ConstrainTransform::TransformConstraints;

    Enum<Anchor>("Qor.General.AnchorTransform.AnchorType",
                 {{"Rotation", Anchor::Rotation}, {"Position", Anchor::Position}, {"Scale", Anchor::Scale}});
    Enum<Update>("Qor.General.AnchorTransform.UpdateType",
                 {{"Update", Update::Update}, {"FixedUpdate", Update::FixedUpdate}, {"LateUpdate", Update::LateUpdate}});
    Class<AnchorTransform>("Qor.General.AnchorTransform")
        .Field("target", &AnchorTransform::target)
        .Field("linkType", &AnchorTransform::linkType)
        .Field("updateType", &AnchorTransform::updateType);

    Class<LockTransform>("Qor.General.LockTransform")
        .Field("lockPosition", &LockTransform::lockPosition)
        .Field("lockRotation", &LockTransform::lockRotation)
        .Field("startPosition", &LockTransform::startPosition)
        .Field("startRotation", &LockTransform::startRotation);

    Enum<Constraint>("Qor.General.ConstrainTransform.TransformConstraints",
                     {{"None", Constraint::None},
                      {"FreezePositionX", Constraint::FreezePositionX},
                      {"FreezePositionY", Constraint::FreezePositionY},
                      {"FreezePositionZ", Constraint::FreezePositionZ},
                      {"FreezeRotationX", Constraint::FreezeRotationX},
                      {"FreezeRotationY", Constraint::FreezeRotationY},
                      {"FreezeRotationZ", Constraint::FreezeRotationZ},
                      {"FreezeScaleX", Constraint::FreezeScaleX},
                      {"FreezeScaleY", Constraint::FreezeScaleY},
                      {"FreezeScaleZ", Constraint::FreezeScaleZ}});
    Class<ConstrainTransform>("Qor.General.ConstrainTransform")
        .Field("constraints", &ConstrainTransform::constraints)
        .Field("initialPosition", &ConstrainTransform::initialPosition)
        .Field("initialRotation", &ConstrainTransform::initialRotation)
        .Field("initialScale", &ConstrainTransform::initialScale);

    Class<OnDestroyDelegate>("Qor.General.OnDestroyDelegate");
    Class<OnEnableDelegate>("Qor.General.OnEnableDelegate");
}
