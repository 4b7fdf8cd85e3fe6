#pragma once

#include <optional>
#include <string>

namespace desktop {

/// How to start: what the command line says, and for the rest what the environment does.
struct Options {
    std::string saveFolder;
    std::string language;
};

extern const char kHelp[];

/// Empty when only the help is wanted. Throws std::runtime_error, in one line for the player, for a bad argument.
std::optional<Options> parseOptions(int argc, char** argv);

/// The assets of the build tree or the installation that this program lies in. Throws when there are none.
std::string findAssetFolder();

/// An environment variable; empty when it is not set.
std::string environment(const char* name);

}  // namespace desktop
