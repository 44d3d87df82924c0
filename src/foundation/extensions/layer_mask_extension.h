#pragma once

#include <cstdint>

namespace Qor::Extensions {

class LayerMaskExtension {
public:
    LayerMaskExtension() = delete;

    // True when the mask has bit (layer & 31) set.
    static constexpr bool ContainsLayer(int mask, int layer)
    {
        return (static_cast<std::uint32_t>(mask) & (1u << (static_cast<unsigned>(layer) & 31u))) != 0;
    }
};

} // namespace Qor::Extensions
