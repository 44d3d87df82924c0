/*
 * Builds a mask by OR-ing one bit per layer, so duplicates change nothing and an empty span gives
 * 0.
 */
#include "foundation/utilities/layer_mask_utility.h"

#include "engine/core/layers.h"

#include <cstdint>

namespace Qor::Utilities {
namespace {

// The unsigned cast and the mask keep the shift within 0 to 31: layer 33 gives bit 1.
std::uint32_t Bit(int layer) { return 1u << (static_cast<std::uint32_t>(layer) & 31u); }

} // namespace

int LayerMaskUtility::CreateMask(std::span<const int> layers)
{
    std::uint32_t mask = 0;
    for (const int layer : layers)
        mask |= Bit(layer);
    return static_cast<int>(mask);
}

int LayerMaskUtility::CreateMask(std::span<const std::string> names)
{
    std::uint32_t mask = 0;
    for (const std::string& name : names)
        mask |= Bit(Engine::Layers::NameToLayer(name));
    return static_cast<int>(mask);
}

} // namespace Qor::Utilities
