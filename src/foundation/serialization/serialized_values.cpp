/*
 * Describes the four value twins to the serializer, which handles each as a small record of named
 * floats. The engine's own maths types need no entry here, because values are converted to a twin
 * before they are stored.
 */
#include "foundation/serialization/serialized_values.h"

#include "engine/reflection/registration.h"

// The Field calls follow the member order of the structs, with alpha first for the colour; keep
// the two in step.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor;
    Class<SerializedColor>("Qor.SerializedColor")
        .Serializable()
        .Field("a", &SerializedColor::a)
        .Field("r", &SerializedColor::r)
        .Field("g", &SerializedColor::g)
        .Field("b", &SerializedColor::b);
    Class<SerializedQuaternion>("Qor.SerializedQuaternion")
        .Serializable()
        .Field("x", &SerializedQuaternion::x)
        .Field("y", &SerializedQuaternion::y)
        .Field("z", &SerializedQuaternion::z)
        .Field("w", &SerializedQuaternion::w);
    Class<SerializedVector2>("Qor.SerializedVector2")
        .Serializable()
        .Field("x", &SerializedVector2::x)
        .Field("y", &SerializedVector2::y);
    Class<SerializedVector3>("Qor.SerializedVector3")
        .Serializable()
        .Field("x", &SerializedVector3::x)
        .Field("y", &SerializedVector3::y)
        .Field("z", &SerializedVector3::z);
}
