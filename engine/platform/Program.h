#pragma once

#include <string>

namespace engine {

/// The folder that holds the running program's file, links resolved. Ends in a slash; empty if the system won't say.
std::string programFolder();

}  // namespace engine
