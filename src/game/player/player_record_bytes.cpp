#include "game/player/player_record.h"

#include "foundation/serialization/custom_serializer.h"

namespace Mewsly {

std::vector<std::uint8_t> PlayerRecord::ToByteArray()
{
    // The serializer writes a shared record; this one is lent to it, not handed over.
    const std::shared_ptr<PlayerRecord> lent(std::shared_ptr<PlayerRecord>(), this);
    return Qor::CustomSerializer::SerializeToBytes(lent).value_or(std::vector<std::uint8_t>());
}

std::shared_ptr<PlayerRecord> PlayerRecord::FromByteArray(std::span<const std::uint8_t> bytes)
{
    return Qor::CustomSerializer::DeserializeFromBytes<std::shared_ptr<PlayerRecord>>(bytes);
}

} // namespace Mewsly
