/*
 * Parses text into a pugixml tree and answers queries through XmlNode, a thin handle around one
 * raw pugixml node pointer. parse() has to succeed first; callers then step from the document's
 * firstChild() or lastChild() through further handles. The tree belongs to the document, so a
 * handle must not outlive it or be used after the next parse(). Queries on an empty handle give
 * empty strings or empty handles, so lookups can be chained without checks in between.
 */
#include "engine/services/Xml.h"

#include <pugixml.hpp>

#include <algorithm>

namespace eng {

namespace {

// The node after `n` in document order below `top`, or an empty node at the end. Walking the
// tree this way needs no stack, however deep a downloaded file nests.
pugi::xml_node nextInside(pugi::xml_node n, const pugi::xml_node& top) {
    if (n.first_child()) return n.first_child();
    // Climbs until some ancestor has a next sibling. Stopping at top keeps the walk from running
    // on into top's own siblings.
    while (n && n != top) {
        if (n.next_sibling()) return n.next_sibling();
        n = n.parent();
    }
    return pugi::xml_node();
}

void appendText(const pugi::xml_node& top, std::string& out) {
    for (pugi::xml_node n = top; n; n = nextInside(n, top))
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
}

// How deep the elements nest (the root element is 1), walked as nextInside walks.
size_t deepestElement(const pugi::xml_node& doc) {
    // With a holding b and c, and c holding d, depth runs 1, 2, 2, 3 and the result is 3. The loop
    // gives up once the limit is passed, so a result above MaxDepth is not the full depth.
    size_t depth = 1, deepest = 0;
    for (pugi::xml_node n = doc.first_child(); n && deepest <= XmlDocument::MaxDepth;) {
        if (n.type() == pugi::node_element) deepest = std::max(deepest, depth);
        if (n.first_child()) {
            n = n.first_child();
            ++depth;
            continue;
        }
        while (n != doc && !n.next_sibling()) {
            n = n.parent();
            --depth;
        }
        if (n == doc) break;
        n = n.next_sibling();
    }
    return deepest;
}

}  // namespace

std::string XmlNode::name() const { return pugi::xml_node(node_).name(); }

std::string XmlNode::innerText() const {
    std::string out;
    if (node_) appendText(pugi::xml_node(node_), out);
    return out;
}

std::string XmlNode::attribute(std::string_view name) const {
    // pugixml takes a terminated C string, which a string_view does not promise, hence the copy. A
    // missing attribute reads the same as an empty one.
    return pugi::xml_node(node_).attribute(std::string(name).c_str()).value();
}

XmlNode XmlNode::firstChild() const { return XmlNode(pugi::xml_node(node_).first_child().internal_object()); }
XmlNode XmlNode::lastChild() const { return XmlNode(pugi::xml_node(node_).last_child().internal_object()); }
XmlNode XmlNode::nextSibling() const { return XmlNode(pugi::xml_node(node_).next_sibling().internal_object()); }
XmlNode XmlNode::child(std::string_view name) const {
    return XmlNode(pugi::xml_node(node_).child(std::string(name).c_str()).internal_object());
}

struct XmlDocument::Impl {
    pugi::xml_document doc;
};

XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
XmlDocument::~XmlDocument() = default;

bool XmlDocument::parse(std::string_view text) {
    impl_->doc.reset();
    error_.clear();
    pugi::xml_parse_result result = impl_->doc.load_buffer(text.data(), text.size());
    if (!result) {
        error_ = result.description();
        // A failed parse can leave a partial tree behind; dropping it keeps those nodes out of
        // reach.
        impl_->doc.reset();
        return false;
    }
    if (!impl_->doc.document_element()) {
        error_ = "no root element";
        return false;
    }
    if (deepestElement(impl_->doc) > MaxDepth) {
        error_ = "elements nested more than " + std::to_string(MaxDepth) + " deep";
        impl_->doc.reset();
        return false;
    }
    return true;
}

XmlNode XmlDocument::firstChild() const { return XmlNode(impl_->doc.first_child().internal_object()); }
XmlNode XmlDocument::lastChild() const { return XmlNode(impl_->doc.last_child().internal_object()); }

}  // namespace eng
