#pragma once
// Xml: a read-only XML document (the version files of the start-up download list).
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace pugi {
struct xml_node_struct;
}

namespace eng {

// A node of a parsed document; an empty node answers every question with nothing.
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(pugi::xml_node_struct* n) : node_(n) {}

    bool valid() const { return node_ != nullptr; }
    std::string name() const;
    // The text of the node and all its descendants, in document order.
    std::string innerText() const;
    std::string attribute(std::string_view name) const;
    XmlNode firstChild() const;
    XmlNode lastChild() const;
    XmlNode nextSibling() const;
    XmlNode child(std::string_view name) const;

private:
    pugi::xml_node_struct* node_ = nullptr;
};

class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Deeper documents are refused: no file the game reads nests anywhere near this.
    static constexpr size_t MaxDepth = 256;

    // False (with error()) when the text is not a well-formed document with a root element,
    // or nests elements deeper than MaxDepth.
    bool parse(std::string_view text);
    const std::string& error() const { return error_; }
    // The document's own children (declarations and comments are not kept).
    XmlNode firstChild() const;
    XmlNode lastChild() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

}  // namespace eng
