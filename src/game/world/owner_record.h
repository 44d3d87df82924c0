#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Mewsly {

// The owner of a guest as the mission record keeps it: the owner's id and the name
// (a localization id, or a name) the guest's owner goes by.
struct OwnerRecord {
    std::int32_t ownerId = -1; // no owner
    std::string name;

    OwnerRecord() = default;
    OwnerRecord(std::int32_t id, std::string ownerName) : ownerId(id), name(std::move(ownerName)) {}
};

} // namespace Mewsly
