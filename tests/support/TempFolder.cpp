/*
 * Makes a uniquely named folder, fills it on request and removes it on destruction.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "brontels-test-XXXXXX") {
    // mkdtemp replaces the six X's in place and needs them at the end, so the slash follows
    // afterwards.
    if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
    _path += '/';
}

TempFolder::~TempFolder() {
    // Taking an error code keeps remove_all from throwing inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = _path + name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}
