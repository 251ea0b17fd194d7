#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace velm::x11 {

// How a finished child ended: its exit status, or the signal that killed it.
struct ChildEnd {
    bool exited = false;
    int status = 0;
    int signal = 0;
};

struct ChildSpec {
    std::string program = {};
    std::vector<std::string> args = {};
    std::vector<std::string> environment = {};  // NAME=value, the child's whole environment
    std::string workingFolder = ".";
    std::string stderrPath = {};  // empty: the child shares our stderr
    std::string stdoutPath = {};  // empty: the child shares our stdout
    int inheritedFd = -1;    // a close-on-exec descriptor the child keeps open
    // A server of the test's: it is sent SIGTERM should the test die first.
    bool endWithTest = false;
};

// One child process; killed and reaped when this goes away if it still runs.
class ChildProcess {
public:
    explicit ChildProcess(const ChildSpec& spec);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The end, if the child has ended by now.
    std::optional<ChildEnd> poll();
    std::optional<ChildEnd> waitForEnd(std::chrono::milliseconds timeout);
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    std::optional<ChildEnd> end_;
};

// The path of the named program on PATH, if it is installed.
std::optional<std::string> programOnPath(const std::string& name);

// Our own environment without the named variables.
std::vector<std::string> environmentWithout(const std::vector<std::string>& names);

// Sets NAME=value in the environment, in place of any value it had.
void setVariable(std::vector<std::string>& environment, const std::string& assignment);

}  // namespace velm::x11
