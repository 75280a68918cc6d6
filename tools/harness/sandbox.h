#pragma once

#include <filesystem>

namespace harness {

/// A temporary folder that holds a working folder and a private look at the game's data, in which single files can be
/// replaced or removed without copying the rest.
class Sandbox {
public:
    explicit Sandbox(const std::filesystem::path& realData);
    Sandbox(const Sandbox&) = delete;
    ~Sandbox();

    std::filesystem::path data() const { return root / "data"; }
    std::filesystem::path working() const { return root / "working"; }

    /// Removes a data file or folder from the private look, and gives the path at which another can be written.
    std::filesystem::path vacate(std::string name) const;

private:
    std::filesystem::path root;
};

} // namespace harness
