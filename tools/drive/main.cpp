/*
 * Runs the game driver as a line-based tool: it reads the options, creates the save folder, prints
 * a first report, then answers input line by line until the input ends. A std::runtime_error from
 * any of these steps reaches the handler around main, which prints its text to stderr and returns
 * 2.
 */
#include <getopt.h>

#include <filesystem>
#include <iostream>
#include <optional>

#include "engine/platform/Program.h"
#include "tools/drive/Console.h"
#include "tools/drive/ParseNumber.h"

namespace {

constexpr char kUsage[] =
    "Usage: brontels-drive --save-dir DIR [--lang en|ja] [--seed N] [--now UNIX_SECONDS] [--assets DIR]";
constexpr int kExitBadUsage = 2;
/// The last second of the year 9999.
constexpr std::int64_t kLatestTime = 253'402'300'799;

/// Empty when only the help is wanted.
std::optional<drive::Options> parseOptions(int argc, char** argv) {
    // The null third field makes getopt_long return the letter in the fourth, and the zeroed last
    // entry ends the table.
    const option known[] = {{"save-dir", required_argument, nullptr, 'd'},
                            {"lang", required_argument, nullptr, 'l'},
                            {"seed", required_argument, nullptr, 's'},
                            {"now", required_argument, nullptr, 'n'},
                            {"assets", required_argument, nullptr, 'a'},
                            {"help", no_argument, nullptr, 'h'},
                            {}};
    drive::Options options{.assetFolder = engine::programFolder() + "../assets"};
    // Silences getopt's own messages. An unknown option or a missing argument still comes back as
    // '?' and lands in the default case.
    opterr = 0;
    for (int found = 0; (found = getopt_long(argc, argv, "", known, nullptr)) != -1;) {
        switch (found) {
            case 'd': options.saveFolder = optarg; break;
            case 'l': options.language = optarg; break;
            case 's': options.seed = drive::parseNumber<std::uint32_t>(optarg); break;
            case 'n': options.now = drive::parseNumber<std::int64_t>(optarg, 0, kLatestTime); break;
            case 'a': options.assetFolder = optarg; break;
            // Returns before the checks below, so --help works without --save-dir.
            case 'h': return std::nullopt;
            default: throw drive::Refused(kUsage);
        }
    }
    // After the loop, optind < argc means that words are left over which belong to no option.
    if (optind < argc || options.saveFolder.empty() || (options.language != "en" && options.language != "ja")) {
        throw drive::Refused(kUsage);
    }
    // Checked only now, since --assets may have replaced the default folder.
    if (!std::filesystem::is_directory(options.assetFolder)) {
        throw drive::Refused("There are no assets in " + options.assetFolder);
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) try {
    const auto options = parseOptions(argc, argv);
    if (!options) {
        std::cout << kUsage << "\n\nRuns the game without a window and answers each line of input with one of JSON:\n"
                  << drive::Console::help();
        return EXIT_SUCCESS;
    }
    // An existing folder is fine. A failure throws filesystem_error, which is a std::runtime_error
    // and so also ends in the handler below.
    std::filesystem::create_directories(options->saveFolder);

    // Declared before the console that is built on it, and so destroyed after it.
    drive::Driver driver(*options);
    drive::Console console(driver);
    std::cout << console.report() << std::endl;
    // std::endl flushes each answer, so a program on the other end of a pipe can read it before
    // sending its next line.
    for (std::string line; std::getline(std::cin, line);) std::cout << console.run(line) << std::endl;
    return EXIT_SUCCESS;
} catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return kExitBadUsage;
}
