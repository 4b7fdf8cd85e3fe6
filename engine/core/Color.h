#pragma once

#include <bit>
#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// A colour with its opacity, laid out as the four bytes of a pixel.
struct Rgba {
    Color rgb;
    std::uint8_t alpha = 255;

    constexpr bool operator==(const Rgba& other) const {
        return std::bit_cast<std::uint32_t>(*this) == std::bit_cast<std::uint32_t>(other);
    }

    /// Channel by channel, with 255 standing for 1.
    constexpr Rgba operator*(Rgba other) const {
        constexpr auto times = [](unsigned a, unsigned b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
        return {{times(rgb.r, other.rgb.r), times(rgb.g, other.rgb.g), times(rgb.b, other.rgb.b)},
                times(alpha, other.alpha)};
    }
    constexpr Rgba premultiplied() const { return *this * Rgba{{alpha, alpha, alpha}, 255}; }
};

}  // namespace engine
