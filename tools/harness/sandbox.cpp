/*
 * Keeps the real data untouched by linking to it from a temporary folder. At first the private
 * data is one link to the whole real folder; vacating a path splits just the folders on the way to
 * it.
 */
#include "harness/sandbox.h"

#include <algorithm>
#include <cstdlib>

namespace harness {

namespace fs = std::filesystem;

namespace {
/// Turns a link to a folder into a folder of links, so that what is in it can be changed.
void makePrivate(const fs::path& folder) {
    if (!fs::is_symlink(folder)) {
        fs::create_directories(folder);
        return;
    }
    const fs::path real = fs::read_symlink(folder);
    fs::remove(folder);
    fs::create_directory(folder);
    for (const auto& entry : fs::directory_iterator(real))
        fs::create_symlink(entry.path(), folder / entry.path().filename());
}
} // namespace

Sandbox::Sandbox(const fs::path& realData) {
    std::string name = fs::temp_directory_path() / "tobrik-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("can't make a temporary folder");
    root = name;
    fs::create_directory(working());
    // Absolute, because a relative target would be looked up from the link's own folder.
    fs::create_directory_symlink(fs::absolute(realData), data());
}

Sandbox::~Sandbox() {
    // With an error code, a failed removal doesn't throw from the destructor. Links are deleted,
    // not followed.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

fs::path Sandbox::vacate(std::string name) const {
    std::ranges::replace(name, '\\', '/');
    // For "a/b.txt" this splits data, then data/a, and removes only the link b.txt.
    fs::path path = data();
    for (const fs::path& step : fs::path(name)) {
        makePrivate(path);
        path /= step;
    }
    fs::remove_all(path);
    return path;
}

} // namespace harness
