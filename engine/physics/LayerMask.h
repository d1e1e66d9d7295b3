#pragma once
// LayerMask: a bit per layer (bit n set = layer n included), as scene data stores masks.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace eng {

struct LayerMask {
    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : value(bits) {}
    static constexpr LayerMask everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask of(int layer) { return LayerMask(layer >= 0 && layer < 32 ? 1u << layer : 0u); }
    // The mask of the named layers; unknown names add nothing.
    static LayerMask getMask(std::initializer_list<std::string_view> layerNames);

    constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace eng
