/*
 * Starts a program as a child and talks to it over one socket pair that serves as both its input
 * and its output. Kill also reaps the child, and the destructor relies on it.
 */
#include "support/process.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace testing_support {

Process::Process(const std::string& program, std::vector<std::string> arguments) {
    // The program is looked for beside the running test, whatever the working directory.
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    // Both ends close when the child starts; the copies made by dup2 lack that flag and stay open.
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
    channel = ends[0];
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO})
        posix_spawn_file_actions_adddup2(&redirections, ends[1], stream);
    const int error = posix_spawn(&id, argv[0], &redirections, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    // While this copy stayed open, a read would never see the stream end after the child's death.
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
}

Process::~Process() {
    Kill();
    close(channel);
}

void Process::Write(std::string_view text) const {
    // Without the flag, writing to a dead child would raise SIGPIPE and end the test.
    send(channel, text.data(), text.size(), MSG_NOSIGNAL);
}

std::string Process::ReadLine() const {
    std::string line;
    for (char letter = 0; letter != '\n';) {
        if (read(channel, &letter, 1) != 1) {
            ended = true;
            break;
        }
        if (letter != '\n') line += letter;
    }
    return line;
}

void Process::Kill() {
    if (id == 0) return;
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
    id = 0;
}

}  // namespace testing_support
