/*
 * Derives a key by handing the caller's spans to Nettle, which fills a vector sized beforehand, so
 * that size sets the derived length.
 */
#include "engine/crypto/pbkdf2.h"

#include <nettle/pbkdf2.h>

namespace Engine::Crypto {

std::vector<std::uint8_t> Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                                         unsigned iterations, std::size_t length)
{
    std::vector<std::uint8_t> key(length);
    pbkdf2_hmac_sha1(password.size(), password.data(), iterations, salt.size(), salt.data(), key.size(), key.data());
    return key;
}

} // namespace Engine::Crypto
