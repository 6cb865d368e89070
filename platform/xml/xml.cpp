// XML through pugixml.
#include "platform/xml/xml.hpp"

#include <pugixml.hpp>

namespace pf {

namespace {

// Wraps a pugixml tree in handles that keep pugixml out of the header: the document is held as a
// shared const void pointer and an element as a raw void pointer, turned back into a pugixml node
// here for each call. Every non-empty XmlNode carries the shared pointer too, since its raw
// pointer dies with the document.
pugi::xml_node node_of(void* n) {
  return pugi::xml_node(static_cast<pugi::xml_node_struct*>(n));
}

}  // namespace

std::string XmlNode::name() const {
  return node_ ? node_of(node_).name() : "";
}

XmlNode XmlNode::child(std::string_view name) const {
  if (!node_) return {};
  // pugixml takes a terminated string, which a string_view need not be, hence the copy.
  const pugi::xml_node c = node_of(node_).child(std::string(name).c_str());
  return c ? XmlNode(document_, c.internal_object()) : XmlNode();
}

std::optional<std::string> XmlNode::attribute(std::string_view name) const {
  if (!node_) return std::nullopt;
  const pugi::xml_attribute a = node_of(node_).attribute(std::string(name).c_str());
  // An absent attribute gives nullopt, while one present with no text gives an empty string.
  if (!a) return std::nullopt;
  return std::string(a.value());
}

XmlDocument XmlDocument::parse(std::string_view text) {
  XmlDocument d;
  auto doc = std::make_shared<pugi::xml_document>();
  // The default options: no doctype node, the predefined escapes, attribute whitespace as spaces.
  const pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size(), pugi::parse_default,
                                                    pugi::encoding_utf8);
  // On failure document_ stays null, so root answers none for any name.
  if (!r) {
    d.error_ = std::string(r.description()) + " at offset " + std::to_string(r.offset);
    return d;
  }
  d.document_ = std::move(doc);
  return d;
}

XmlNode XmlDocument::root(std::string_view name) const {
  if (!document_) return {};
  const auto* doc = static_cast<const pugi::xml_document*>(document_.get());
  const pugi::xml_node e = doc->document_element();
  if (!e || std::string_view(e.name()) != name) return {};
  return XmlNode(document_, e.internal_object());
}

}  // namespace pf
