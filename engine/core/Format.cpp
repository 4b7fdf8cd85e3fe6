#include "engine/core/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "engine/core/Log.h"

namespace engine::detail {

std::string format(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArgument& argument : arguments) {
        std::visit([&store](auto value) { store.push_back(value); }, argument);
    }
    try {
        return fmt::vsprintf(fmt::string_view(pattern), fmt::printf_args(store));
    } catch (const fmt::format_error& error) {
        log("The text \"%s\" does not fit its arguments: %s", pattern, error.what());
        return std::string(pattern);
    }
}

}  // namespace engine::detail
