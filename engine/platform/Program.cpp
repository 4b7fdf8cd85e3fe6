/*
 * Finds the program's folder through Linux's /proc/self/exe link, so the working directory does
 * not matter.
 */
#include "engine/platform/Program.h"

#include <filesystem>

namespace engine {

std::string programFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string() + '/';
}

}  // namespace engine
