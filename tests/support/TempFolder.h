#pragma once

#include <string>
#include <string_view>

/// An empty folder that is removed, with all in it, at the end of the test.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Ends in a slash.
    const std::string& path() const { return _path; }
    /// Puts a file into the folder and returns its path.
    std::string write(const std::string& name, std::string_view bytes) const;

private:
    std::string _path;
};
