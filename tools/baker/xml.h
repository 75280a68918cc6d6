#pragma once

#include <libxml/tree.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The little of libxml2 that the baker needs.
namespace baker::xml {

struct FreeDocument {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using Document = std::unique_ptr<xmlDoc, FreeDocument>;

/// Fails, with the name and the line, if the text is not well formed.
Document parse(const std::string& text, const std::string& name);
std::string serialise(const Document& document);
xmlNode* root(const Document& document);

std::string_view name(const xmlNode* element);
std::string text(const xmlNode* element);

/// The attribute's value, or "" if there is none.
std::string attribute(const xmlNode* element, const std::string& name);
std::map<std::string, std::string> attributes(const xmlNode* element);
void setAttribute(xmlNode* element, const std::string& name, const std::string& value);

std::vector<xmlNode*> children(xmlNode* element);
/// An element and every element inside it, in document order.
std::vector<xmlNode*> subtree(xmlNode* element);
/// Adds an element as the last child of `parent`.
xmlNode* append(xmlNode* parent, const std::string& name, const std::string& text = "");

} // namespace baker::xml
