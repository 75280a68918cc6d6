#pragma once

#include "files.h"

#include <map>

namespace baker {

/// What a job read and made when it last succeeded.
struct Receipt {
    /// A hash of the job's source and settings and of the baker itself.
    std::size_t recipeHash = 0;
    std::map<fs::path, std::size_t> inputHashes;
    std::vector<fs::path> outputs;
    std::map<fs::path, std::string> indexEntries;
};

/// The receipts by job name, kept in the data folder from one run to the next.
using Ledger = std::map<std::string, Receipt>;

/// Reads as much as can be read: a job whose receipt is lost is simply baked again.
Ledger loadLedger(const fs::path& file);
void saveLedger(const fs::path& file, const Ledger& ledger);

} // namespace baker
