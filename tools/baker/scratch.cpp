/*
 * Owns a temporary folder and runs programs inside it, one at a time for each call. What a program
 * prints goes to a log there, which run() returns or puts into its error.
 */
#include "scratch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace baker {

Scratch::Scratch() {
    std::string pattern = fs::absolute(fs::temp_directory_path() / "tobrik-baker-XXXXXX");
    // mkdtemp() replaces the X's in place, so afterwards `pattern` holds the real name.
    if (!mkdtemp(pattern.data()))
        fail("can't make a temporary folder: {}", std::strerror(errno));
    folder = pattern;
}

Scratch::~Scratch() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

std::string Scratch::run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const fs::path log = folder / "log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // This has to follow the opening of the log, so that errors land in it as well.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        fail("can't run {}: {}", command[0], std::strerror(error));

    int status = 0;
    // The raw status is 0 only for a normal exit with code 0, so a program killed by a signal
    // fails too.
    if (waitpid(child, &status, 0) != child || status != 0)
        fail("{} failed:\n{}", command[0], readFile(log));
    return readFile(log);
}

} // namespace baker
