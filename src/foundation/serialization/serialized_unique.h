#pragma once

#include <rttr/rttr_enable.h>
#include <rttr/type.h>

#include <string>

namespace Qor {

class ISerializedUnique {
    RTTR_ENABLE()
public:
    virtual ~ISerializedUnique() = default;
    virtual std::string Guid() const = 0;
};

// A serializable record with a unique identity, given at construction as a random
// version-4 UUID in its 36-character lower-case form.
class SerializedUnique : public ISerializedUnique {
    RTTR_ENABLE(ISerializedUnique)
public:
    // No identity.
    static inline const std::string InvalidGuid;

    SerializedUnique();

    std::string Guid() const override { return guid; }
    void SetGuid(std::string newGuid) { guid = std::move(newGuid); }
    virtual void OnPlayerInitialized() {}

    std::string guid;
};

} // namespace Qor
