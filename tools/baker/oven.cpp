/*
 * Bakes the stale jobs on a pool of threads, then brings the data folder and its ledger into line
 * with the results. The order in run() matters: findStale() first carries old receipts into
 * `current` on one thread, the workers then replace them under resultsMutex, and the indexes,
 * leftovers and ledger are worked out from `current` once the workers have ended.
 */
#include "oven.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace baker {
namespace {

const char* const ledgerName = ".baked";

std::set<fs::path> filesMade(const Ledger& ledger) {
    std::set<fs::path> files;
    for (const auto& [name, receipt] : ledger) {
        files.insert(receipt.outputs.begin(), receipt.outputs.end());
        for (const auto& [index, text] : receipt.indexEntries)
            files.insert(index);
    }
    return files;
}

} // namespace

// The running executable is hashed too, so a changed baker makes old receipts stale. The ledger's
// path needs `this->`, because the parameter of that name has already been moved from.
Oven::Oven(fs::path sourceRoot, fs::path dataFolder)
    : sourceRoot(std::move(sourceRoot)), dataFolder(std::move(dataFolder)),
      bakerHash(contentHash(readFile("/proc/self/exe"))), previous(loadLedger(this->dataFolder / ledgerName)) {}

Oven::Report Oven::run(const std::vector<Job>& jobs) {
    const std::vector<const Job*> stale = findStale(jobs);
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency() may return 0 when it can't tell, hence the minimum of one.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            // The shared atomic counter gives each index to one thread only, and a slow job holds
            // up no other thread.
            for (std::size_t i = next++; i < stale.size(); i = next++)
                bake(*stale[i]);
        });
    // Destroying a jthread joins it, so from here on nothing else touches `current` or `report`.
    workers.clear();

    writeIndexes();
    removeLeftovers();
    saveLedger(dataFolder / ledgerName, current);
    std::ranges::sort(report.errors);
    return report;
}

std::vector<const Job*> Oven::findStale(const std::vector<Job>& jobs) {
    std::vector<const Job*> stale;
    std::map<std::string, fs::path> sourceByName;
    for (const Job& job : jobs) {
        if (const auto [first, isNew] = sourceByName.emplace(job.name, job.source); !isNew) {
            report.errors.push_back(
                fmt::format("{}: {} is already made by {}", job.source.string(), job.name, first->second.string()));
            continue;
        }
        // A job that goes on to fail keeps its old receipt, and with it its old outputs.
        const auto receipt = previous.find(job.name);
        if (receipt != previous.end())
            current.insert(*receipt);
        if (receipt == previous.end() || !isFresh(job, receipt->second))
            stale.push_back(&job);
    }
    return stale;
}

bool Oven::isFresh(const Job& job, const Receipt& receipt) {
    const auto isUnchanged = [this](const auto& input) {
        const auto& [file, hash] = input;
        // A source that several jobs read is hashed once a run. This cache has no lock, as it is
        // only used before the workers start.
        const auto [known, isNew] = sourceHashes.try_emplace(file);
        if (isNew && fs::is_regular_file(sourceRoot / file))
            known->second = contentHash(readFile(sourceRoot / file));
        return known->second == hash;
    };
    return receipt.recipeHash == recipeHash(job) && std::ranges::all_of(receipt.inputHashes, isUnchanged) &&
           std::ranges::all_of(receipt.outputs, [this](const fs::path& file) { return fs::exists(dataFolder / file); });
}

std::size_t Oven::recipeHash(const Job& job) const {
    return contentHash(fmt::format("{}\n{}\n{}", bakerHash, job.source.string(), job.settings));
}

void Oven::bake(const Job& job) {
    try {
        Bench bench(sourceRoot);
        job.bake(bench);

        Receipt receipt{recipeHash(job), bench.inputHashes, {}, bench.indexEntries};
        // The lock is taken after the job's own work, so only writing files and recording results
        // go one at a time.
        const std::scoped_lock lock(resultsMutex);
        for (const auto& [file, bytes] : bench.outputs) {
            writeFile(dataFolder / file, bytes);
            receipt.outputs.push_back(file);
        }
        current[job.name] = std::move(receipt);
        ++report.baked;
    } catch (const std::exception& error) {
        // Leaving the try block has already released its lock, so taking it again here can't
        // deadlock.
        const std::scoped_lock lock(resultsMutex);
        report.errors.push_back(fmt::format("{}: {}", job.source.string(), error.what()));
    }
}

void Oven::writeIndexes() const {
    std::map<fs::path, std::string> indexes;
    // The ledger is ordered by job name, so the text doesn't depend on which thread finished
    // first.
    for (const auto& [name, receipt] : current)
        for (const auto& [index, text] : receipt.indexEntries)
            indexes[dataFolder / index] += text + '\n';
    for (const auto& [file, text] : indexes)
        if (!fs::exists(file) || readFile(file) != text)
            writeFile(file, text);
}

void Oven::removeLeftovers() {
    const std::set<fs::path> wanted = filesMade(current);
    for (const fs::path& file : filesMade(previous)) {
        if (wanted.contains(file))
            continue;
        // The file, then each folder above it until one is not empty.
        std::error_code notEmpty;
        // For icons/a.png this removes the file, then icons if it is empty. The path then runs
        // out, so the data folder itself stays.
        for (fs::path path = file; path.has_relative_path() && !notEmpty; path = path.parent_path())
            fs::remove(dataFolder / path, notEmpty);
    }
}

} // namespace baker
