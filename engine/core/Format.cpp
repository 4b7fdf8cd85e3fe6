/*
 * Expands a printf pattern whose text is known only at run time. The arguments are stored first,
 * checkWidths then rejects oversized fields, and only after that does fmt build the string. A
 * format error from either step is caught in one place.
 */
#include "engine/core/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {

/// A width or a precision of more digits than this, or one taken from an argument, could ask for gigabytes.
constexpr int kMaxDigits = 3;

void checkWidths(std::string_view pattern) {
    bool isInConversion = false;
    int digits = 0;
    for (const char character : pattern) {
        if (!isInConversion) {
            isInConversion = character == '%';
            continue;
        }
        // A fourth digit in a row throws, so "%999d" passes and "%1000d" does not.
        digits = character >= '0' && character <= '9' ? digits + 1 : 0;
        if (character == '*' || digits > kMaxDigits) throw fmt::format_error("a field is too wide");
        // Digits and flags keep the conversion open and anything else closes it, so "%%" ends at
        // its second sign.
        isInConversion = digits > 0 || std::string_view("$.-+ #").find(character) != std::string_view::npos;
    }
}

}  // namespace

std::string format(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArgument& argument : arguments) {
        std::visit([&store](auto value) { store.push_back(value); }, argument);
    }
    try {
        checkWidths(pattern);
        return fmt::vsprintf(fmt::string_view(pattern), fmt::printf_args(store));
    } catch (const fmt::format_error& error) {
        // This pattern fits its two texts, so the nested call to format cannot fail and recurse.
        log("The text \"%s\" does not fit its arguments: %s", pattern, error.what());
        return std::string(pattern);
    }
}

}  // namespace engine::detail
