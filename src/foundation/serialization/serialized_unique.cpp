/*
 * Each newly constructed record draws a fresh id; guid is also a serializable field, so reading a
 * saved record can restore its stored id.
 */
#include "foundation/serialization/serialized_unique.h"

#include "engine/core/guid.h"
#include "engine/reflection/registration.h"

namespace Qor {

SerializedUnique::SerializedUnique() : guid(Engine::Guid::NewGuid().ToString()) {}

} // namespace Qor

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    Class<Qor::ISerializedUnique>("Qor.ISerializedUnique");
    Class<Qor::SerializedUnique>("Qor.SerializedUnique").Serializable().Field("guid", &Qor::SerializedUnique::guid);
}
