// XML documents read through pugixml: elements looked up by name, attributes read as they stand.
// A document type declaration is skipped and no entity beyond the five predefined ones and
// character references is expanded.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pf {

// An element of a parsed document (none when empty); it keeps its document alive.
class XmlNode {
 public:
  XmlNode() = default;
  explicit operator bool() const { return node_ != nullptr; }
  std::string name() const;
  // The first child element of that name, or none.
  XmlNode child(std::string_view name) const;
  std::optional<std::string> attribute(std::string_view name) const;

 private:
  friend class XmlDocument;
  XmlNode(std::shared_ptr<const void> document, void* node)
      : document_(std::move(document)), node_(node) {}
  std::shared_ptr<const void> document_;
  void* node_ = nullptr;
};

class XmlDocument {
 public:
  // A text that is not well-formed gives an empty document and its error.
  static XmlDocument parse(std::string_view text);
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // The document element when it has that name, else none.
  XmlNode root(std::string_view name) const;

 private:
  std::shared_ptr<const void> document_;
  std::string error_;
};

}  // namespace pf
