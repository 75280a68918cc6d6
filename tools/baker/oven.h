#pragma once

#include "job.h"
#include "ledger.h"

#include <mutex>

namespace baker {

/// Brings a data folder up to date: runs the jobs whose inputs have changed, on several threads, writes the indexes
/// and removes what no job makes any more.
class Oven {
public:
    struct Report {
        int baked = 0;
        /// Each begins with the name of the source at fault.
        std::vector<std::string> errors;
    };

    Oven(fs::path sourceRoot, fs::path dataFolder);

    Report run(const std::vector<Job>& jobs);

private:
    std::vector<const Job*> findStale(const std::vector<Job>& jobs);
    bool isFresh(const Job& job, const Receipt& receipt);
    std::size_t recipeHash(const Job& job) const;
    void bake(const Job& job);
    void writeIndexes() const;
    void removeLeftovers();

    fs::path sourceRoot;
    fs::path dataFolder;
    std::size_t bakerHash;
    Ledger previous;
    std::map<fs::path, std::size_t> sourceHashes;

    std::mutex resultsMutex;
    Ledger current;
    Report report;
};

} // namespace baker
