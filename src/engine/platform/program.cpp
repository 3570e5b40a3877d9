/*
 * Runs a program on a separate thread, which starts it, waits for it to end and passes its exit
 * status to a future.
 */
#include "engine/platform/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace engine {

// The future comes from std::async, so destroying it blocks until the program has ended.
std::future<int> RunProgram(std::vector<std::string> arguments) {
    return std::async(std::launch::async, [arguments = std::move(arguments)]() -> int {
        if (arguments.empty()) return -1;
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        for (const int descriptor : {0, 1, 2})
            posix_spawn_file_actions_addopen(&files, descriptor, "/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY, 0);
        pid_t child = 0;
        const int started = posix_spawnp(&child, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (started != 0) return -1;
        int status = 0;
        // A signal can interrupt the wait, which is then taken up again.
        while (waitpid(child, &status, 0) < 0)
            if (errno != EINTR) return -1;
        // A program ended by a signal has no exit status and gives -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    });
}

}  // namespace engine
