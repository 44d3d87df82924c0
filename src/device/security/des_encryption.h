#pragma once

#include <string>
#include <string_view>

namespace Qor::Security {

// A text cipher keyed by a secret.
class IEncryption {
public:
    virtual ~IEncryption() = default;
    virtual std::string Encrypt(std::string_view plainText, std::string_view secret) = 0;
    // False with empty text when the cipher text cannot be read with the secret.
    virtual bool TryDecrypt(std::string_view cipherText, std::string_view secret, std::string& plainText) = 0;
};

// Password-based text cipher of the preference store. The stored form, which must stay
// readable across versions, is the Base64 of an 8-byte random IV followed by the DES-CBC
// (PKCS#7) cipher text of the UTF-8 text, under the key PBKDF2-HMAC-SHA1(password, salt =
// IV, 10 iterations, 8 bytes). 16 + 8 * floor(n / 8) bytes for n bytes of text.
//
// DES with a 56-bit key and no integrity check: this keeps values from casual reading
// and editing, it is no protection of secrets. Each call works on its own state, so
// encryptions never interfere.
class DESEncryption : public IEncryption {
public:
    static constexpr unsigned iterations = 10;

    // A fresh IV from the system's secure random source on every call. An empty password
    // throws std::invalid_argument naming "password"; an empty text is encrypted.
    std::string Encrypt(std::string_view plainText, std::string_view password) override;
    // Never throws. A failure (empty input, malformed Base64, bad padding, which is how a
    // wrong password nearly always shows) is described on standard output.
    bool TryDecrypt(std::string_view cipherText, std::string_view password, std::string& plainText) override;
};

} // namespace Qor::Security
