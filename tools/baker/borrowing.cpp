/*
 * Rewrites the references in a drawing's attributes so that they point within it, copying in what
 * they name from other files. The constructor does all the work: relink() hands references to
 * localise(), which may open() a lender and copyIn() the target, and copyIn() relinks the copy in
 * turn. This recursion shares `sources`, which remembers the files opened and the ids copied, and
 * `shelf`, the defs element that receives copies and style rules.
 */
#include "borrowing.h"

#include <regex>
#include <set>

namespace baker {
namespace {

/// Replaces each match of a pattern with what `replacement` makes of it.
template <typename Replacement>
std::string replaceEach(const std::string& text, const std::regex& pattern, Replacement replacement) {
    std::string result;
    // Stays at the start if nothing matches, so the text then comes back whole.
    auto rest = text.begin();
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        result += match->prefix().str() + replacement(*match);
        rest = (*match)[0].second;
    }
    return result.append(rest, text.end());
}

class Borrower {
public:
    Borrower(Bench& bench, const xml::Document& drawing, const fs::path& file)
        : bench(bench), root(xml::root(drawing)) {
        Source& self = sources[file];
        self.file = file;
        catalogue(self, root);
        // Listed before anything is copied in. Copies are relinked by copyIn() against their own
        // lender; a second pass here would look up their new names among the drawing's ids and
        // fail.
        const std::vector<xmlNode*> elements = xml::subtree(root);
        shelf = xml::append(root, "defs");
        for (xmlNode* element : elements)
            relink(self, element);
    }

private:
    /// The drawing itself, which has no prefix, or a file that it borrows from.
    struct Source {
        fs::path file;
        std::string prefix;
        xml::Document document;
        std::map<std::string, xmlNode*> elements;
        std::set<std::string> copied;
    };

    static void catalogue(Source& source, xmlNode* top) {
        for (xmlNode* element : xml::subtree(top))
            if (const std::string id = xml::attribute(element, "id"); !id.empty())
                if (!source.elements.emplace(id, element).second)
                    fail("the id \"{}\" is given twice in {}", id, source.file.string());
    }

    Source& open(const fs::path& file) {
        const auto [entry, isNew] = sources.try_emplace(file);
        Source& source = entry->second;
        if (isNew) {
            source.file = file;
            // The drawing is already in the map, so the first lender gets "borrowed2-". The entry
            // and its ids must be in place before the styles are relinked, since those may lead to
            // other files and back to this one. Map references stay valid as files are added.
            source.prefix = fmt::format("borrowed{}-", sources.size());
            source.document = xml::parse(bench.read(file), file.string());
            catalogue(source, xml::root(source.document));
            for (xmlNode* element : xml::subtree(xml::root(source.document)))
                if (xml::name(element) == "style")
                    xml::append(shelf, "style", relinkUrls(source, scopeRules(source, xml::text(element))));
        }
        return source;
    }

    /// Narrows a lender's style rules to the elements that come from it.
    static std::string scopeRules(const Source& source, const std::string& css) {
        // With the prefix "borrowed2-", ".skin, path{" becomes ".borrowed2-skin,
        // path.borrowed2-{". Only text before a brace is matched, so a colour such as #fff or a
        // number such as 0.5 in a declaration is left alone.
        static const std::regex selectors(R"([^{}]+\{)"), classOrId("[.#]"), bareTag(R"((^|,)(\s*\w+)(?=\s*[,{]))");
        return replaceEach(css, selectors, [&](const std::smatch& match) {
            const std::string renamed = std::regex_replace(match.str(), classOrId, "$&" + source.prefix);
            return std::regex_replace(renamed, bareTag, "$&." + source.prefix);
        });
    }

    /// Turns a reference written in `from` into one within the drawing, copying its target in if need be.
    std::string localise(Source& from, const std::string& reference) {
        const std::size_t hash = reference.find('#');
        if (hash == std::string::npos)
            fail("\"{}\" in {} names no id", reference, from.file.string());
        // Paths count from "art", whichever file they are written in. Normalising them lets two
        // spellings of one path share an entry and a prefix.
        Source& source = hash == 0 ? from : open((fs::path("art") / reference.substr(0, hash)).lexically_normal());
        const std::string id = reference.substr(hash + 1);
        const auto target = source.elements.find(id);
        if (target == source.elements.end())
            fail("there is no id \"{}\" in {}", id, source.file.string());
        // The drawing's own entry holds no document, so its elements are never copied, and its
        // empty prefix leaves "#head" as it was.
        if (source.document && !source.copied.contains(id))
            copyIn(source, target->second);
        return '#' + source.prefix + id;
    }

    void copyIn(Source& source, xmlNode* original) {
        // The copy is deep and belongs to the drawing; the original stays as it is for later
        // lookups. Ids are noted for the whole subtree before any of it is relinked, so elements
        // that refer to each other don't copy one another forever.
        const std::vector<xmlNode*> elements = xml::subtree(xmlAddChild(shelf, xmlDocCopyNode(original, root->doc, 1)));
        for (xmlNode* element : elements) {
            if (const std::string id = xml::attribute(element, "id"); !id.empty()) {
                source.copied.insert(id);
                xml::setAttribute(element, "id", source.prefix + id);
            }
            // The plain classes stay for the house style; their prefixed twins are for the lender's own rules.
            std::string classes = source.prefix;
            for (const std::string& name : splitWords(xml::attribute(element, "class")))
                classes += fmt::format(" {0} {1}{0}", name, source.prefix);
            xml::setAttribute(element, "class", classes);
            // open() has already put these rules on the shelf in their narrowed form. Left here,
            // they would apply to the whole drawing.
            if (xml::name(element) == "style")
                xmlNodeSetContent(element, nullptr);
        }
        for (xmlNode* element : elements)
            relink(source, element);
    }

    void relink(Source& source, xmlNode* element) {
        for (const auto& [name, value] : xml::attributes(element)) {
            if (name == "href")
                xml::setAttribute(element, name, localise(source, value));
            else if (value.find("url(") != std::string::npos)
                xml::setAttribute(element, name, relinkUrls(source, value));
        }
    }

    std::string relinkUrls(Source& source, const std::string& text) {
        static const std::regex url(R"(url\(\s*['"]?([^'")\s]*)['"]?\s*\))");
        return replaceEach(text, url,
                           [&](const std::smatch& match) { return "url(" + localise(source, match[1]) + ")"; });
    }

    Bench& bench;
    xmlNode* root;
    /// Where the copies go.
    xmlNode* shelf = nullptr;
    std::map<fs::path, Source> sources;
};

} // namespace

void resolveBorrowing(Bench& bench, const xml::Document& drawing, const fs::path& file) {
    Borrower(bench, drawing, file);
}

} // namespace baker
