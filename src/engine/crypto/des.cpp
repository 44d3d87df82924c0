/*
 * Encrypts and decrypts byte strings through Nettle's CBC routines. Both directions build the same
 * key schedule and chain from a copy of the IV. Encryption appends the padding that decryption
 * checks and strips, so a round trip with the same key and IV returns the original bytes.
 */
#include "engine/crypto/des.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

namespace Engine::Crypto {
namespace {

des_ctx Schedule(const DesKey& key)
{
    des_ctx context;
    // The schedule is set up for weak keys too; the result only reports them, and a key
    // derived from a password is weak with a chance of about 2^-52.
    static_cast<void>(des_set_key(&context, key.data()));
    return context;
}

} // namespace

std::vector<std::uint8_t> DesCbcEncrypt(const DesKey& key, const DesBlock& iv, std::span<const std::uint8_t> plain)
{
    // 13 bytes get 3 bytes of value 3, and 16 bytes get 8 of value 8; the count is never 0, so
    // decryption has a padding byte to read.
    const std::size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::vector<std::uint8_t> data(plain.begin(), plain.end());
    data.insert(data.end(), padding, static_cast<std::uint8_t>(padding));
    const des_ctx context = Schedule(key);
    // Nettle overwrites the chaining block as it goes, so the caller's IV is copied.
    DesBlock chain = iv;
    cbc_encrypt(&context, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, chain.data(),
                data.size(), data.data(), data.data());
    return data;
}

std::optional<std::vector<std::uint8_t>> DesCbcDecrypt(const DesKey& key, const DesBlock& iv,
                                                       std::span<const std::uint8_t> cipher)
{
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0)
        return std::nullopt;
    std::vector<std::uint8_t> data(cipher.size());
    const des_ctx context = Schedule(key);
    DesBlock chain = iv;
    cbc_decrypt(&context, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, chain.data(),
                data.size(), data.data(), cipher.data());
    const std::uint8_t padding = data.back();
    // The range check keeps the start index below from wrapping, as the data holds at least 8
    // bytes here.
    if (padding < 1 || padding > DES_BLOCK_SIZE)
        return std::nullopt;
    for (std::size_t i = data.size() - padding; i < data.size(); ++i)
        if (data[i] != padding)
            return std::nullopt;
    data.resize(data.size() - padding);
    return data;
}

} // namespace Engine::Crypto
