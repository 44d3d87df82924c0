/*
 * Turns text into a storable Base64 string under a password and back again. Both directions derive
 * the key from the password and the blob's first 8 bytes, which serve as salt and IV at once, so
 * nothing but the password has to be kept elsewhere. Encrypting throws on an empty password, while
 * decrypting reports its handled failures by returning false with the output cleared.
 */
#include "device/security/des_encryption.h"

#include "engine/crypto/des.h"
#include "engine/crypto/pbkdf2.h"
#include "engine/crypto/secure_random.h"
#include "engine/serialization/base64.h"
#include "engine/text/text.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <stdexcept>

namespace Qor::Security {
namespace {

std::span<const std::uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Engine::Crypto::DesKey DeriveKey(std::string_view password, const Engine::Crypto::DesBlock& salt)
{
    // The salt is the IV, so the same password gives a different key for each blob. The iteration
    // count and the 8-byte length are part of the stored form: changing either makes existing
    // values unreadable.
    const auto derived = Engine::Crypto::Pbkdf2HmacSha1(Bytes(password), salt, DESEncryption::iterations, 8);
    Engine::Crypto::DesKey key{};
    std::copy_n(derived.begin(), key.size(), key.begin());
    return key;
}

// Clears the output so that a caller who ignores the result doesn't go on with old text.
bool Fail(std::string& plainText, const char* reason)
{
    std::printf("DESEncryption: %s\n", reason);
    std::fflush(stdout);
    plainText.clear();
    return false;
}

} // namespace

std::string DESEncryption::Encrypt(std::string_view plainText, std::string_view password)
{
    if (password.empty())
        throw std::invalid_argument("Value cannot be null. (Parameter 'password')");
    Engine::Crypto::DesBlock iv;
    Engine::Crypto::SecureRandomBytes(iv);
    // The IV goes first and unencrypted because TryDecrypt needs it before it can derive the key.
    // For 5 bytes of text the blob is 8 + 8 = 16 bytes, which is 24 Base64 characters.
    std::vector<std::uint8_t> blob(iv.begin(), iv.end());
    const auto cipher = Engine::Crypto::DesCbcEncrypt(DeriveKey(password, iv), iv, Bytes(plainText));
    blob.insert(blob.end(), cipher.begin(), cipher.end());
    return Engine::Base64Encode(blob);
}

bool DESEncryption::TryDecrypt(std::string_view cipherText, std::string_view password, std::string& plainText)
{
    // Empty input is turned away here without a printed line, unlike the failures below.
    if (cipherText.empty() || password.empty()) {
        plainText.clear();
        return false;
    }
    const auto blob = Engine::Base64Decode(cipherText);
    if (!blob)
        return Fail(plainText, "The input is not a valid Base-64 string.");
    Engine::Crypto::DesBlock iv{};
    // A blob shorter than 8 bytes leaves the rest of iv zero and an empty cipher span, so neither
    // the copy nor subspan reaches past its end.
    const std::size_t ivLength = std::min(blob->size(), iv.size());
    std::copy_n(blob->begin(), ivLength, iv.begin());
    const auto plain = Engine::Crypto::DesCbcDecrypt(DeriveKey(password, iv), iv,
                                                     std::span(*blob).subspan(ivLength));
    if (!plain)
        return Fail(plainText, "Padding is invalid and cannot be removed.");
    // Invalid UTF-8 (a wrong password that passed the padding check) becomes U+FFFD.
    plainText = Engine::Text::ToUtf8(Engine::Text::ToUtf16(
        std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size())));
    return true;
}

} // namespace Qor::Security
