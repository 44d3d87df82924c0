#include "device/security/des_encryption.h"
#include "engine/crypto/des.h"
#include "engine/crypto/pbkdf2.h"
#include "engine/serialization/base64.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

using Qor::Security::DESEncryption;

// Stored forms made once with OpenSSL 3.0 on the command line: the key with
//   openssl kdf -keylen 8 -kdfopt digest:SHA1 -kdfopt pass:<password> -kdfopt hexsalt:<iv>
//       -kdfopt iter:10 PBKDF2
// the cipher text with
//   printf '%s' <text> | openssl enc -des-cbc -K <key> -iv <iv> -provider legacy -provider default
// and the text as base64 of the IV followed by the cipher text. UTF-8 throughout.
struct Stored {
    const char* plain;
    const char* password;
    const char* text;
};
constexpr Stored Vectors[] = {
    {"", "secret", "AAECAwQFBgeNXRHLRiiVuw=="},                 // IV 0001020304050607
    {"a", "secret", "AAECAwQFBgfEQXcP/8iwDA=="},                // IV 0001020304050607
    {"42", "Mewsly", "ESIzRFVmd4hKm67eWYfQ8g=="},               // IV 1122334455667788
    {"12345678", "secret", "obLD1OX2BxigxPDPUVYkL9SajyFzbXwN"}, // IV a1b2c3d4e5f60718
    {"Gr\xC3\xBC\xC3\x9F dich, K\xC3\xA4tzchen!", "p\xC3\xA4ssw\xC3\xB6rt",
     "8OHSw7SllofWgcqussJq0ClJcWR2A37Aa4963qao14M="}, // IV f0e1d2c3b4a59687
};

TEST(DESEncryptionTest, ReadsTheStoredFormsOfAnIndependentTool)
{
    DESEncryption des;
    for (const Stored& v : Vectors) {
        std::string plain = "stale";
        EXPECT_TRUE(des.TryDecrypt(v.text, v.password, plain)) << v.text;
        EXPECT_EQ(plain, v.plain);
    }
}

TEST(DESEncryptionTest, EncryptWritesIvThenCipherTextOfTheDerivedKey)
{
    DESEncryption des;
    for (const Stored& v : Vectors) {
        const std::string text = des.Encrypt(v.plain, v.password);
        const auto blob = Engine::Base64Decode(text);
        ASSERT_TRUE(blob);
        ASSERT_GE(blob->size(), 16u);
        // Rebuild the expected blob from the primitives with the IV that was drawn.
        Engine::Crypto::DesBlock iv{};
        std::copy_n(blob->begin(), 8, iv.begin());
        const std::string_view password(v.password);
        const auto derived = Engine::Crypto::Pbkdf2HmacSha1(
            {reinterpret_cast<const std::uint8_t*>(password.data()), password.size()}, iv, 10, 8);
        Engine::Crypto::DesKey key{};
        std::copy_n(derived.begin(), 8, key.begin());
        const std::string_view plain(v.plain);
        const auto cipher = Engine::Crypto::DesCbcEncrypt(
            key, iv, {reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()});
        EXPECT_TRUE(std::equal(cipher.begin(), cipher.end(), blob->begin() + 8, blob->end())) << v.plain;
        EXPECT_EQ(blob->size(), 16 + 8 * (plain.size() / 8)) << v.plain;
    }
}

TEST(DESEncryptionTest, ShortTextsTake24CharactersAndEveryCallDrawsANewIv)
{
    DESEncryption des;
    EXPECT_EQ(des.Encrypt("", "pw").size(), 24u);
    EXPECT_EQ(des.Encrypt("a", "pw").size(), 24u);
    EXPECT_EQ(des.Encrypt("1234567", "pw").size(), 24u);
    EXPECT_EQ(des.Encrypt("12345678", "pw").size(), 32u);

    const std::string first = des.Encrypt("same", "pw");
    const std::string second = des.Encrypt("same", "pw");
    EXPECT_NE(first, second);
    std::string a, b;
    EXPECT_TRUE(des.TryDecrypt(first, "pw", a));
    EXPECT_TRUE(des.TryDecrypt(second, "pw", b));
    EXPECT_EQ(a, "same");
    EXPECT_EQ(b, "same");
}

TEST(DESEncryptionTest, FailuresGiveFalseAndEmptyText)
{
    DESEncryption des;
    EXPECT_THROW(des.Encrypt("text", ""), std::invalid_argument);

    const char* bad[][2] = {
        {"", "secret"},
        {Vectors[1].text, ""},
        {"not base64!", "secret"},
        {"AAECAwQFBgc=", "secret"},                 // an IV and nothing after it
        {"AAECAwQFBgeNXRHLRiiVuw==", "wrong pass"}, // caught by the padding check
    };
    for (const auto& [text, password] : bad) {
        std::string plain = "stale";
        EXPECT_FALSE(des.TryDecrypt(text, password, plain)) << text << " / " << password;
        EXPECT_EQ(plain, "");
    }
}

} // namespace
