/*
 * Hashes the namespace's bytes followed by the name, then stamps the version and variant bits over
 * the digest's leading bytes.
 */
#include "engine/core/name_based_guid.h"

#include "engine/crypto/md5.h"

#include <string>

namespace Engine {

Guid NameBasedGuid(const Guid& nameSpace, std::string_view name)
{
    std::string input(reinterpret_cast<const char*>(nameSpace.bytes().data()), nameSpace.bytes().size());
    input.append(name);
    const Crypto::Md5Digest digest = Crypto::Md5(input);
    Guid::Bytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = digest[i];
    // The high half becomes version 3: 0xAB turns into 0x3B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x30);
    // The top two bits become 10: 0xFF turns into 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes);
}

} // namespace Engine
