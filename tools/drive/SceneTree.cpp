/*
 * Turns a scene node and everything below it into one JSON value, depth first. Each call gathers
 * the fields common to all nodes, adds those that depend on the node's dynamic type, then calls
 * itself for the children. Numbers go through one rounding helper on the way.
 */
#include "tools/drive/SceneTree.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <typeinfo>

#include "engine/render/FrameCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

using picojson::value;

namespace drive {
namespace {

/// To the nearest 1/1024, which prints exactly and hides a float's last bits. JSON has no infinity; that gives null.
value number(double x) {
    constexpr double kSteps = 1024;
    // Adding 0.0 turns negative zero into plain zero: -0.0001 * 1024 rounds to -0.0, which would
    // print as "-0".
    return std::isfinite(x) ? value(std::round(x * kSteps) / kSteps + 0.0) : value();
}

value numbers(std::initializer_list<double> list) {
    picojson::array array;
    for (const double x : list) array.push_back(number(x));
    return value(std::move(array));
}

}  // namespace

std::string classNameOf(const engine::Node& node) {
    // The demangled name is allocated with malloc, hence std::free as the deleter. When demangling
    // fails the pointer is null and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled ? demangled.get() : typeid(node).name();
    // Template arguments go first because they may hold colons too: a::B<c::D> becomes a::B, then
    // B. Without a colon, npos + 1 wraps to 0 and the whole name stays.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

value describe(const engine::Node& node) {
    const engine::Rect box = node.getScreenBox();
    const engine::Color color = node.getColor();
    picojson::object json{
        {"class", value(classNameOf(node))},
        {"tag", number(node.getTag())},
        {"z", number(node.getZOrder())},
        {"x", number(node.getPositionX())},
        {"y", number(node.getPositionY())},
        {"box", numbers({box.origin.x, box.origin.y, box.size.width, box.size.height})},
        {"visible", value(node.isVisible())},
        {"opacity", number(node.getOpacity())},
        {"color", numbers({double(color.r), double(color.g), double(color.b)})},
    };
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->getFrame()) {
        json["frame"] = value(sprite->getFrame()->name);
    }
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) json["text"] = value(label->getString());
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node)) json["enabled"] = value(item->isEnabled());

    picojson::array children;
    for (const engine::Node* child : node.getChildren()) children.push_back(describe(*child));
    // A leaf gets an empty array, so the key is present for every node.
    json["children"] = value(std::move(children));
    return value(std::move(json));
}

}  // namespace drive
