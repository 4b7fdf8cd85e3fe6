/*
 * Converts between XML property lists and the engine's values. Reading loads the text into a
 * pugixml document, then parseDictionary and parseValue call each other down the tree; a Malformed
 * thrown at any depth drops the whole result, since parseOrLog catches it at the top. Writing goes
 * the other way: appendValue walks the values into a new document, whose text goes to
 * files::write. An element without an engine class travels as an Opaque, which keeps its name and
 * text.
 */
#include "engine/io/PropertyList.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/io/Malformed.h"

namespace engine {
namespace {

// Bounds the recursion between parseValue and parseDictionary, so that a deeply nested file is
// refused before it uses up the stack. The root is at depth 0 and its values at 1; a value at 64
// passes and one at 65 throws.
constexpr int kMaxDepth = 64;

/// A real, date, boolean or other value that the engine has no class for.
struct Element {
    std::string name;
    std::string text;
};
using Opaque = Boxed<Element>;

Ref* parseValue(pugi::xml_node node, int depth);

// Leaves out text nodes, which would upset the pairing of keys and values by index.
std::vector<pugi::xml_node> elementsOf(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : parent) {
        if (child.type() == pugi::node_element) elements.push_back(child);
    }
    return elements;
}

Dictionary* parseDictionary(pugi::xml_node node, int depth) {
    Dictionary* dictionary = Dictionary::create();
    const auto elements = elementsOf(node);
    for (std::size_t i = 0; i < elements.size(); i += 2) {
        // Keys sit at even indices. With three elements, i = 2 has no partner, and the throw comes
        // before elements[3] is read. An empty dict passes and gives an empty dictionary.
        if (std::string_view(elements[i].name()) != "key" || i + 1 == elements.size()) {
            throw Malformed("a dictionary's keys and values do not pair up");
        }
        dictionary->set(elements[i].text().get(), parseValue(elements[i + 1], depth + 1));
    }
    return dictionary;
}

Ref* parseValue(pugi::xml_node node, int depth) {
    if (depth > kMaxDepth) throw Malformed("values are nested too deeply");
    const std::string_view kind = node.name();
    const std::string text = node.text().get();
    if (kind == "string") return String::create(text);
    if (kind == "dict") return parseDictionary(node, depth);
    if (kind == "array") {
        Array* array = Array::create();
        for (const pugi::xml_node element : elementsOf(node)) array->add(parseValue(element, depth + 1));
        return array;
    }
    if (kind == "integer") {
        std::int64_t value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // Only a text that is a number from end to end counts. "+5", "12 " or a number beyond 64
        // bits falls through to Opaque and so keeps its exact text.
        if (error == std::errc() && stop == end) return Integer::create(value);
    }
    return Opaque::create({std::string(kind), text});
}

// Tries each class in turn and recurses into arrays and dictionaries. A null value fails every
// cast and ends in the last branch.
void appendValue(pugi::xml_node parent, const Ref* value) {
    if (const auto* string = dynamic_cast<const String*>(value)) {
        parent.append_child("string").text() = string->getValue().c_str();
    } else if (const auto* integer = dynamic_cast<const Integer*>(value)) {
        parent.append_child("integer").text() = integer->getValue();
    } else if (const auto* array = dynamic_cast<const Array*>(value)) {
        const pugi::xml_node node = parent.append_child("array");
        for (const Ref* item : array->items()) appendValue(node, item);
    } else if (const auto* dictionary = dynamic_cast<const Dictionary*>(value)) {
        pugi::xml_node node = parent.append_child("dict");
        for (const auto& [key, item] : dictionary->entries()) {
            node.append_child("key").text() = key.c_str();
            appendValue(node, item);
        }
    } else if (const auto* opaque = dynamic_cast<const Opaque*>(value)) {
        const pugi::xml_node node = parent.append_child(opaque->getValue().name.c_str());
        // An element such as true has no text, and is written without a text node.
        if (!opaque->getValue().text.empty()) node.text() = opaque->getValue().text.c_str();
    } else {
        // Anything else has no written form, but its key still needs a value.
        parent.append_child("string");
    }
}

}  // namespace

Dictionary* parsePropertyList(std::string_view xml, std::string_view name) {
    return parseOrLog(name, [xml] {
        // Blank texts and carriage returns are kept as they are.
        constexpr unsigned kOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single;
        pugi::xml_document document;
        if (const auto result = document.load_buffer(xml.data(), xml.size(), kOptions); !result) {
            throw Malformed(result.description());
        }
        // A child of a null node is null again, so the one test below also covers a missing plist
        // element.
        const pugi::xml_node root = document.child("plist").child("dict");
        if (!root) throw Malformed("its root is not a dictionary");
        return parseDictionary(root, 0);
    });
}

Dictionary* readPropertyList(const std::string& path) {
    const auto xml = files::read(path);
    if (xml) return parsePropertyList(*xml, path);
    log("Cannot open %s", path);
    return nullptr;
}

WriteResult writePropertyList(const std::string& path, const Dictionary& dictionary) {
    pugi::xml_document document;
    // Nodes are saved in the order they are appended, so the declaration and the doctype must come
    // before the root.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    document.append_child(pugi::node_doctype)
        .set_value(R"(plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd")");
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    appendValue(root, &dictionary);

    std::ostringstream xml;
    document.save(xml);
    return files::write(path, xml.view());
}

}  // namespace engine
