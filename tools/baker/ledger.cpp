/*
 * Keeps receipts as text records. The "read", "wrote" and "listed" records gather in one receipt
 * until a "baked" record names its job and closes it, so saveLedger() has to write that one last.
 */
#include "ledger.h"

#include <fstream>
#include <iomanip>
#include <sstream>
#include <utility>

namespace baker {

Ledger loadLedger(const fs::path& file) {
    Ledger ledger;
    Receipt receipt;
    // A file that can't be opened gives an empty ledger, and records with no "baked" after them
    // are dropped.
    std::ifstream in(file);
    for (std::string kind, name; in >> kind >> std::quoted(name);) {
        if (kind == "read")
            in >> receipt.inputHashes[name];
        else if (kind == "wrote")
            receipt.outputs.push_back(name);
        else if (kind == "listed")
            in >> std::quoted(receipt.indexEntries[name]);
        else if (kind == "baked" && in >> receipt.recipeHash)
            ledger[name] = std::exchange(receipt, {});
    }
    return ledger;
}

void saveLedger(const fs::path& file, const Ledger& ledger) {
    std::ostringstream out;
    for (const auto& [name, receipt] : ledger) {
        // A path streams itself out in quotes, the form that std::quoted reads back.
        for (const auto& [input, hash] : receipt.inputHashes)
            out << "read " << input << ' ' << hash << '\n';
        for (const fs::path& output : receipt.outputs)
            out << "wrote " << output << '\n';
        for (const auto& [index, text] : receipt.indexEntries)
            out << "listed " << index << ' ' << std::quoted(text) << '\n';
        out << "baked " << std::quoted(name) << ' ' << receipt.recipeHash << '\n';
    }
    writeFile(file, out.str());
}

} // namespace baker
