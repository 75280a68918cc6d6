#pragma once

#include "files.h"

namespace baker {

/// A temporary folder in which other programs are run. It goes, with all that they left in it, when this does.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    fs::path operator/(const fs::path& name) const { return folder / name; }

    /// Runs a program here, with no shell, and returns what it printed. Fails with that if the program does.
    std::string run(std::vector<std::string> command) const;

private:
    fs::path folder;
};

} // namespace baker
