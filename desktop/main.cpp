/*
 * Runs the game from the command line and turns a std::runtime_error into a message and a failing
 * exit status. In `play`, the window comes first because it makes the OpenGL context, and the
 * platform's services are in place before the renderer and the host start.
 */
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "Classes/GameApplication.h"
#include "Classes/Utils/LocalizedString.h"
#include "desktop/Host.h"
#include "desktop/Options.h"
#include "engine/audio/MixerAudio.h"
#include "engine/io/Files.h"

namespace {

/// Better to hear now than after an evening's play that nothing can be saved.
void prepareSaveFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing folder counts as success above even if it is read-only, hence the separate
    // question. Making files in a folder takes both the right to write and the right to enter.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw std::runtime_error(engine::format("Cannot keep a save in %s: %s.", folder, error.message()));
    engine::files::setWritableFolder(folder);
}

void play(const desktop::Options& options) {
    engine::files::setAssetFolder(desktop::findAssetFolder());
    desktop::Window window(kDesignSize);
    prepareSaveFolder(options.saveFolder);

    const auto standIn = std::make_shared<desktop::StandIn>();
    engine::Platform& platform = engine::platform();
    platform.java = standIn;
    platform.audio = engine::openMixerAudio();
    platform.language = options.language;

    const engine::Size pixels = window.pixelSize();
    startRenderer(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    window.show(LocalizedString("STR_TITLE"), "icon.png");
    desktop::Host(window, *standIn).run();

    // The sound card's thread must be gone before the process is.
    platform.audio = std::make_shared<engine::Audio>();
}

}  // namespace

int main(int argc, char** argv) {
    int status = EXIT_SUCCESS;
    try {
        if (const auto options = desktop::parseOptions(argc, argv)) {
            play(*options);
        } else {
            // No options and no exception means that help is due, and the status stays a success.
            std::fputs(desktop::kHelp, stdout);
        }
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "brontels: %s\n", error.what());
        status = EXIT_FAILURE;
    }
    // By now `play` has returned or thrown, so its window is already destroyed.
    SDL_Quit();
    return status;
}
