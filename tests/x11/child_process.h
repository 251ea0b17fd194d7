#pragma once

#include <sys/types.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <initializer_list>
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
    QProcessEnvironment environment = {};  // the child's whole environment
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
    // Sends SIGTERM and waits a while for the end; a child that ignores it
    // is killed when this goes away.
    void stop();
    pid_t pid() const { return static_cast<pid_t>(process_.processId()); }

private:
    std::optional<ChildEnd> end() const;

    QProcess process_;
};

// Our own environment without the named variables.
QProcessEnvironment environmentWithout(std::initializer_list<const char*> names);

}  // namespace velm::x11
