/*
 * Computes MD5 digests with Nettle, either raw or as text built from the raw form.
 */
#include "engine/crypto/md5.h"

#include <nettle/md5.h>

namespace Engine::Crypto {

Md5Digest Md5(std::string_view bytes)
{
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    Md5Digest digest;
    md5_digest(&context, digest.size(), digest.data());
    return digest;
}

std::string Md5Hex(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(32);
    for (std::uint8_t byte : Md5(bytes)) {
        // The high half of the byte goes first: 0xA7 becomes "a" and then "7".
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0F];
    }
    return hex;
}

} // namespace Engine::Crypto
