#include "engine/services/Xml.h"

#include <pugixml.hpp>

namespace eng {

namespace {

void appendText(const pugi::xml_node& n, std::string& out) {
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) appendText(c, out);
}

}  // namespace

std::string XmlNode::name() const { return pugi::xml_node(node_).name(); }

std::string XmlNode::innerText() const {
    std::string out;
    if (node_) appendText(pugi::xml_node(node_), out);
    return out;
}

std::string XmlNode::attribute(std::string_view name) const {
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
        impl_->doc.reset();
        return false;
    }
    if (!impl_->doc.document_element()) {
        error_ = "no root element";
        return false;
    }
    return true;
}

XmlNode XmlDocument::firstChild() const { return XmlNode(impl_->doc.first_child().internal_object()); }
XmlNode XmlDocument::lastChild() const { return XmlNode(impl_->doc.last_child().internal_object()); }

}  // namespace eng
