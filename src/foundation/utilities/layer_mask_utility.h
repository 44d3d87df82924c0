#pragma once

#include "foundation/extensions/layer_mask_extension.h"

#include <span>
#include <string>

namespace Qor::Utilities {

// Layer masks: 32-bit sets where layer n is bit (n & 31).
class LayerMaskUtility {
public:
    LayerMaskUtility() = delete;

    static int CreateMask(std::span<const int> layers);
    // An unknown name counts as layer −1, so it sets bit 31.
    static int CreateMask(std::span<const std::string> names);
    static int OnlyIncluding(std::span<const int> layers) { return CreateMask(layers); }
    static int OnlyIncluding(std::span<const std::string> names) { return CreateMask(names); }
    static int EverythingBut(std::span<const int> layers) { return ~CreateMask(layers); }
    static bool ContainsLayer(int mask, int layer)
    {
        return Extensions::LayerMaskExtension::ContainsLayer(mask, layer);
    }
};

} // namespace Qor::Utilities
