#include "engine/crypto/des.h"
#include "engine/crypto/pbkdf2.h"
#include "engine/crypto/secure_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Engine::Crypto;

std::vector<std::uint8_t> FromHex(std::string_view hex)
{
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

std::span<const std::uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

template <class Array>
Array ToArray(const std::vector<std::uint8_t>& bytes)
{
    Array array{};
    std::copy_n(bytes.begin(), array.size(), array.begin());
    return array;
}

// Made once with OpenSSL 3.0 on the command line, e.g. for the first row (key, then cipher):
//   openssl kdf -keylen 8 -kdfopt digest:SHA1 -kdfopt pass:secret -kdfopt hexsalt:0001020304050607
//       -kdfopt iter:10 PBKDF2
//   printf '%s' "" | openssl enc -des-cbc -K f09cc39bb6a8d2d9 -iv 0001020304050607
//       -provider legacy -provider default | xxd -p
// Texts and passwords are UTF-8.
struct Vector {
    std::string_view plain;
    std::string_view password;
    std::string_view iv;
    std::string_view key;
    std::string_view cipher;
};
constexpr Vector Vectors[] = {
    {"", "secret", "0001020304050607", "f09cc39bb6a8d2d9", "8d5d11cb462895bb"},
    {"a", "secret", "0001020304050607", "f09cc39bb6a8d2d9", "c441770fffc8b00c"},
    {"12345678", "secret", "a1b2c3d4e5f60718", "8ea3330f8068b707", "a0c4f0cf5156242fd49a8f21736d7c0d"},
    {"Gr\xC3\xBC\xC3\x9F dich, K\xC3\xA4tzchen!", "p\xC3\xA4ssw\xC3\xB6rt", "f0e1d2c3b4a59687",
     "63d4ca91a0d1eb36", "d681caaeb2c26ad02949716476037ec06b8f7adea6a8d783"},
};

TEST(DesTest, MatchesTheOpenSslVectors)
{
    for (const Vector& v : Vectors) {
        const auto salt = FromHex(v.iv);
        EXPECT_EQ(Pbkdf2HmacSha1(Bytes(v.password), salt, 10, 8), FromHex(v.key)) << v.plain;
        const auto key = ToArray<DesKey>(FromHex(v.key));
        const auto iv = ToArray<DesBlock>(salt);
        const auto cipher = DesCbcEncrypt(key, iv, Bytes(v.plain));
        EXPECT_EQ(cipher, FromHex(v.cipher)) << v.plain;
        const auto plain = DesCbcDecrypt(key, iv, cipher);
        ASSERT_TRUE(plain) << v.plain;
        EXPECT_EQ(std::string(plain->begin(), plain->end()), v.plain);
    }
}

TEST(DesTest, RefusesBadLengthsAndPadding)
{
    const Vector& v = Vectors[1];
    const auto key = ToArray<DesKey>(FromHex(v.key));
    const auto iv = ToArray<DesBlock>(FromHex(v.iv));
    auto cipher = FromHex(v.cipher);
    EXPECT_FALSE(DesCbcDecrypt(key, iv, {}));
    EXPECT_FALSE(DesCbcDecrypt(key, iv, std::span(cipher).first(7)));
    // Another key turns the last block into bytes that fail the padding check.
    auto otherKey = key;
    otherKey[0] ^= 0x02; // not a parity bit
    EXPECT_FALSE(DesCbcDecrypt(otherKey, iv, cipher));
}

TEST(DesTest, PaddingFillsToTheNextWholeBlock)
{
    const DesKey key{};
    const DesBlock iv{};
    for (std::size_t length : {0u, 1u, 7u, 8u, 9u, 16u})
        EXPECT_EQ(DesCbcEncrypt(key, iv, std::vector<std::uint8_t>(length, 'x')).size(), 8 * (length / 8 + 1)) << length;
}

TEST(SecureRandomTest, FillsEveryByte)
{
    // 64 bytes that all stay zero would happen with a chance of 2^-512.
    std::array<std::uint8_t, 64> bytes{};
    SecureRandomBytes(bytes);
    EXPECT_NE(std::count(bytes.begin(), bytes.end(), 0), 64);
}

} // namespace
