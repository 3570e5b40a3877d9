#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

/// One of the project's programs, running with its standard input and output in the test's hands.
class Process {
public:
    Process(const std::string& program, std::vector<std::string> arguments);
    Process(const Process&) = delete;
    ~Process();

    void Write(std::string_view text) const;
    /// Waits for a line; "" if the program has ended.
    std::string ReadLine() const;
    /// Whether a read has found the program's output closed.
    bool Ended() const { return ended; }
    /// At once, with no chance to tidy up.
    void Kill();

private:
    pid_t id = 0;
    int channel = -1;
    mutable bool ended = false;
};

}  // namespace testing_support

using testing_support::Process;
