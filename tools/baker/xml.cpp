/*
 * Wraps the calls to libxml2 so that the rest of the baker deals in std::string and std::vector. A
 * Document owns its tree, and the xmlNode pointers handed out here point into it, so they are good
 * only while it lives. Strings that the library allocates pass through take, which copies and
 * frees them.
 */
#include "xml.h"

#include "files.h"

#include <libxml/parser.h>

namespace baker::xml {
namespace {

// The result points into the text, so it must not outlive it.
const xmlChar* toXml(const std::string& text) {
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

std::string take(xmlChar* owned) {
    // The library returns null for a missing attribute, which becomes "" here.
    std::string text = owned ? reinterpret_cast<const char*>(owned) : "";
    xmlFree(owned);
    return text;
}

} // namespace

Document parse(const std::string& text, const std::string& name) {
    [[maybe_unused]] static const bool initialised = (xmlInitParser(), true);

    // Only the first error is worth reading: the rest follow from it.
    std::string firstError;
    xmlSetStructuredErrorFunc(&firstError, [](void* context, auto* error) {
        auto& first = *static_cast<std::string*>(context);
        if (first.empty() && error->level >= XML_ERR_ERROR)
            first = fmt::format("line {}: {}", error->line, splitLines(error->message).front());
    });
    Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET));
    // The handler points at a local string, so it is removed before this function can return or
    // fail.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    // Some errors, such as an undeclared namespace prefix, still yield a document, so both are
    // checked.
    if (!document || !firstError.empty())
        fail("bad XML in {}, {}", name, firstError.empty() ? "which is empty" : firstError);
    return document;
}

std::string serialise(const Document& document) {
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(document.get(), &bytes, &size, "UTF-8");
    return take(bytes);
}

xmlNode* root(const Document& document) {
    return xmlDocGetRootElement(document.get());
}

std::string_view name(const xmlNode* element) {
    return reinterpret_cast<const char*>(element->name);
}

std::string text(const xmlNode* element) {
    return take(xmlNodeGetContent(element));
}

std::string attribute(const xmlNode* element, const std::string& name) {
    // xmlGetProp goes by the local name, so "href" also finds xlink:href.
    return take(xmlGetProp(element, toXml(name)));
}

std::map<std::string, std::string> attributes(const xmlNode* element) {
    std::map<std::string, std::string> all;
    for (const xmlAttr* entry = element->properties; entry; entry = entry->next) {
        const std::string key = reinterpret_cast<const char*>(entry->name);
        all[key] = attribute(element, key);
    }
    return all;
}

void setAttribute(xmlNode* element, const std::string& name, const std::string& value) {
    // Reusing the namespace of an existing attribute replaces its value, where a null one would
    // add a second attribute beside xlink:href.
    const xmlAttr* existing = xmlHasProp(element, toXml(name));
    xmlSetNsProp(element, existing ? existing->ns : nullptr, toXml(name), toXml(value));
}

std::vector<xmlNode*> children(xmlNode* element) {
    std::vector<xmlNode*> all;
    // Text and comments between the elements are passed over.
    for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child))
        all.push_back(child);
    return all;
}

std::vector<xmlNode*> subtree(xmlNode* element) {
    std::vector<xmlNode*> all{element};
    for (xmlNode* child : children(element)) {
        const std::vector<xmlNode*> inner = subtree(child);
        all.insert(all.end(), inner.begin(), inner.end());
    }
    return all;
}

xmlNode* append(xmlNode* parent, const std::string& name, const std::string& text) {
    // xmlNewTextChild escapes characters such as & in the text, which xmlNewChild doesn't. With a
    // null namespace the element takes its parent's, so a style added to an SVG root is an SVG
    // element.
    return xmlNewTextChild(parent, nullptr, toXml(name), toXml(text));
}

} // namespace baker::xml
