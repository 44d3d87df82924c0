#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// A 128-bit unique id. Text form: 36 characters, lower-case hexadecimal in groups of
// 8, 4, 4, 4 and 12 joined by hyphens. The default value is all zeros.
class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;
    // Fills the buffer with random bytes.
    using ByteSource = std::function<void(std::span<std::uint8_t>)>;

    constexpr Guid() = default;
    constexpr explicit Guid(const Bytes& bytes) : bytes_(bytes) {}

    // A random UUID (RFC 4122 version 4) drawn from the operating system's secure source
    // (getrandom), or from the source set by SetByteSource. Throws std::system_error when
    // the operating system has no randomness to give.
    static Guid NewGuid();
    // Replaces the source of NewGuid, so tests get known ids; an empty source restores the
    // operating system's. Set it before other threads create ids.
    static void SetByteSource(ByteSource source);

    // The 36-character form, either case; nothing for any other text.
    static std::optional<Guid> Parse(std::string_view text);
    std::string ToString() const;

    const Bytes& bytes() const { return bytes_; }

    friend bool operator==(const Guid&, const Guid&) = default;

private:
    Bytes bytes_{};
};

} // namespace Engine

template <>
struct std::hash<Engine::Guid> {
    std::size_t operator()(const Engine::Guid& guid) const noexcept
    {
        std::uint64_t high = 0, low = 0;
        std::memcpy(&high, guid.bytes().data(), 8);
        std::memcpy(&low, guid.bytes().data() + 8, 8);
        return static_cast<std::size_t>(high ^ (low * 0x9e3779b97f4a7c15));
    }
};
