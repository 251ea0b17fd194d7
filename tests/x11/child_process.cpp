#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace velm::x11 {
namespace {

std::vector<char*> nullTerminated(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

ChildEnd endOf(int waitStatus) {
    if (WIFEXITED(waitStatus)) return {true, WEXITSTATUS(waitStatus), 0};
    return {false, 0, WIFSIGNALED(waitStatus) ? WTERMSIG(waitStatus) : 0};
}

std::string nameOf(const std::string& variable) { return variable.substr(0, variable.find('=')); }

}  // namespace

ChildProcess::ChildProcess(const ChildSpec& spec) {
    // Everything the child needs is made before fork: between fork and exec
    // only async-signal-safe calls are allowed.
    std::vector<std::string> argStrings{spec.program};
    argStrings.insert(argStrings.end(), spec.args.begin(), spec.args.end());
    std::vector<std::string> envStrings = spec.environment;
    std::vector<char*> argv = nullTerminated(argStrings);
    std::vector<char*> envp = nullTerminated(envStrings);
    const char* stderrPath = spec.stderrPath.empty() ? nullptr : spec.stderrPath.c_str();
    const char* stdoutPath = spec.stdoutPath.empty() ? nullptr : spec.stdoutPath.c_str();
    const int inheritedFd = spec.inheritedFd;
    const bool endWithTest = spec.endWithTest;

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        if (chdir(spec.workingFolder.c_str()) != 0) _exit(126);
        if (stderrPath) {
            const int fd = open(stderrPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(126);
        }
        if (stdoutPath) {
            const int fd = open(stdoutPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) _exit(126);
        }
        if (endWithTest && prctl(PR_SET_PDEATHSIG, SIGTERM) != 0) _exit(126);
        if (inheritedFd >= 0 && fcntl(inheritedFd, F_SETFD, 0) != 0) _exit(126);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !poll()) {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

std::optional<ChildEnd> ChildProcess::poll() {
    if (end_) return end_;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) end_ = endOf(status);
    return end_;
}

std::optional<ChildEnd> ChildProcess::waitForEnd(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!poll() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return end_;
}

std::optional<std::string> programOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/" + name;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

std::vector<std::string> environmentWithout(const std::vector<std::string>& names) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        if (std::find(names.begin(), names.end(), nameOf(variable)) == names.end()) result.push_back(variable);
    }
    return result;
}

void setVariable(std::vector<std::string>& environment, const std::string& assignment) {
    std::erase_if(environment, [&](const std::string& variable) { return nameOf(variable) == nameOf(assignment); });
    environment.push_back(assignment);
}

}  // namespace velm::x11
