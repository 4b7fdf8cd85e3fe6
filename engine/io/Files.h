#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How a write went: true when the file is on disk, else `error` says why not.
struct [[nodiscard]] WriteResult {
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

/// Where the assets and the saves are, and how whole files are read and written.
namespace files {

void setAssetFolder(const std::string& folder);
void setWritableFolder(const std::string& folder);
/// Ends in a slash, so a file name can follow directly.
const std::string& writableFolder();

/// Sub-folders of the assets that are searched, in order, before the assets' own folder.
void setResolutionOrder(std::vector<std::string> order);
/// The path of an asset; the name itself when it is absolute or no such asset exists.
std::string fullPath(const std::string& name);

bool exists(const std::string& path);
std::optional<std::string> read(const std::string& path);
/// Reads an asset by name, and reports it missing when it cannot.
std::optional<std::string> readAsset(const std::string& name);

/// Replaces the file in one step and waits for the disk: after any failure or kill it is either all old or all new.
WriteResult write(const std::string& path, std::string_view bytes);

}  // namespace files
}  // namespace engine
