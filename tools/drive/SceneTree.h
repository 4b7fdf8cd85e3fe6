#pragma once

#include <picojson.h>

#include <string>

#include "engine/scene/Node.h"

namespace drive {

/// The name of a node's own class, without namespaces.
std::string classNameOf(const engine::Node& node);

/// A node and all below it, as the `tree` command shows them.
picojson::value describe(const engine::Node& node);

}  // namespace drive
