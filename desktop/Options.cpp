/*
 * Works out where the save goes, which language to use and where the assets lie. parseOptions
 * starts from the locale's language, lets the command line override it, and looks for a default
 * save folder only if none was named. Whatever cannot be used ends in a std::runtime_error whose
 * text is meant for the player.
 */
#include "desktop/Options.h"

#include <getopt.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/platform/Program.h"

namespace desktop {
namespace {

std::string defaultSaveFolder() {
    // By the XDG rules, a relative path counts as none.
    if (const std::string data = environment("XDG_DATA_HOME"); data.starts_with('/')) return data + "/brontels";
    if (const std::string home = environment("HOME"); !home.empty()) return home + "/.local/share/brontels";
    throw std::runtime_error("There is no home folder to keep the save in; name one with --save-dir.");
}

std::string localeLanguage() {
    // In the order of precedence that POSIX gives them; an empty variable counts as unset.
    // "ja_JP.UTF-8" is cut to "ja", and "C" stays "C".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(variable);
        if (!locale.empty()) return locale.substr(0, locale.find_first_of("_.@"));
    }
    return "en";
}

std::string chosenLanguage(const std::string& code) {
    if (code == "en" || code == "ja") return code;
    throw std::runtime_error(engine::format("The game speaks en and ja, not \"%s\".", code));
}

[[noreturn]] void refuse(const char* argument) {
    throw std::runtime_error(engine::format("Cannot make sense of \"%s\"; try --help.", argument));
}

}  // namespace

const char kHelp[] = R"(Usage: brontels [--save-dir DIR] [--lang en|ja]

  --save-dir DIR  where the save is kept (default: $XDG_DATA_HOME/brontels, or ~/.local/share/brontels)
  --lang en|ja    English or Japanese (default: as the locale says)
  --help          show this text

Hold the mouse button to charge the hammer, release it to swing, and leave it alone to guard.
Escape goes back.
)";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::optional<Options> parseOptions(int argc, char** argv) {
    const option known[] = {{"save-dir", required_argument, nullptr, 'd'},
                            {"lang", required_argument, nullptr, 'l'},
                            {"help", no_argument, nullptr, 'h'},
                            {}};
    // The locale's language is taken as it is; only the argument of --lang goes through
    // chosenLanguage.
    Options options{"", localeLanguage()};
    // Keeps getopt from printing messages of its own, as refuse reports the argument instead.
    opterr = 0;
    while (optind < argc) {
        // Fetched first, because getopt_long moves optind on.
        const char* argument = argv[optind];
        // The plus stops parsing at the first argument that is no option. The result is then -1
        // with optind still below argc, so a stray word ends in refuse.
        switch (getopt_long(argc, argv, "+h", known, nullptr)) {
            case 'd':
                options.saveFolder = optarg;
                // An empty folder has to be refused here, since further down it means that none
                // was given.
                if (options.saveFolder.empty()) refuse(argument);
                break;
            case 'l': options.language = chosenLanguage(optarg); break;
            // Returns before a save folder is looked for, so the help works without a home.
            case 'h': return std::nullopt;
            default: refuse(argument);
        }
    }
    if (options.saveFolder.empty()) options.saveFolder = defaultSaveFolder();
    return options;
}

std::string findAssetFolder() {
    const auto beside = [](const char* path) {
        return std::filesystem::path(engine::programFolder() + path).lexically_normal().string();
    };
    const std::string built = beside("../assets");
    const std::string installed = beside(BRONTELS_INSTALLED_ASSETS);
    // The build tree comes first, so it wins if both folders have assets.
    for (const std::string& folder : {built, installed}) {
        if (engine::files::exists(folder + "/localized_en")) return folder;
    }
    throw std::runtime_error(engine::format("The game's assets are in neither %s nor %s.", built, installed));
}

}  // namespace desktop
