#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {
namespace detail {

using FormatArgument = std::variant<long long, unsigned long long, double, std::string_view>;

template <class T>
FormatArgument toFormatArgument(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_unsigned_v<T>) {
        return static_cast<unsigned long long>(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<long long>(value);
    } else {
        return std::string_view(value);
    }
}

std::string format(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

}  // namespace detail

/// printf into a string, checked at run time, so the pattern may come from a file.
/// A pattern whose conversions do not fit the arguments is logged and returned as it stands.
template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
    return detail::format(pattern, {detail::toFormatArgument(args)...});
}

}  // namespace engine
