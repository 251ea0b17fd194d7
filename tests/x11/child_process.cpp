/*
 * Runs one child process by way of QProcess. The constructor turns a ChildSpec into a program, its
 * channels and the steps to take before exec, and either leaves the child started or throws. From
 * then on poll and stop go through waitForEnd, which lets QProcess take note of an end without an
 * event loop, and the destructor polls before it kills.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <stdexcept>

namespace velm::x11 {
namespace {

// A channel given no file is shared with ours, as a shell would run it.
QProcess::ProcessChannelMode channelsOf(const ChildSpec& spec) {
    if (spec.stdoutPath.empty() && spec.stderrPath.empty()) return QProcess::ForwardedChannels;
    // Stdout alone is forwarded here and stderr stays with QProcess, so that the constructor can
    // send it to its file; the next case is the reverse.
    if (spec.stdoutPath.empty()) return QProcess::ForwardedOutputChannel;
    if (spec.stderrPath.empty()) return QProcess::ForwardedErrorChannel;
    return QProcess::SeparateChannels;
}

}  // namespace

ChildProcess::ChildProcess(const ChildSpec& spec) {
    process_.setProgram(QString::fromStdString(spec.program));
    QStringList args;
    for (const std::string& arg : spec.args) args << QString::fromStdString(arg);
    process_.setArguments(args);
    process_.setProcessEnvironment(spec.environment);
    process_.setWorkingDirectory(QString::fromStdString(spec.workingFolder));
    process_.setInputChannelMode(QProcess::ForwardedInputChannel);
    process_.setProcessChannelMode(channelsOf(spec));
    if (!spec.stderrPath.empty()) process_.setStandardErrorFile(QString::fromStdString(spec.stderrPath));
    if (!spec.stdoutPath.empty()) process_.setStandardOutputFile(QString::fromStdString(spec.stdoutPath));
    // Runs in the child between fork and exec: only async-signal-safe calls.
    process_.setChildProcessModifier([inheritedFd = spec.inheritedFd, endWithTest = spec.endWithTest] {
        if (endWithTest && prctl(PR_SET_PDEATHSIG, SIGTERM) != 0) _exit(126);
        // Clearing the descriptor's flags drops close-on-exec in the child's own table only; in
        // the test it stays set, so other children do not keep it open.
        if (inheritedFd >= 0 && fcntl(inheritedFd, F_SETFD, 0) != 0) _exit(126);
    });
    process_.start();
    if (!process_.waitForStarted())
        throw std::runtime_error("cannot start " + spec.program + ": " + process_.errorString().toStdString());
}

ChildProcess::~ChildProcess() {
    // Reaped here, so that QProcess has no running child to warn of.
    if (!poll()) {
        process_.kill();
        // No child can hold off SIGKILL, so the wait has no time limit.
        process_.waitForFinished(-1);
    }
}

std::optional<ChildEnd> ChildProcess::poll() { return waitForEnd(std::chrono::milliseconds(0)); }

std::optional<ChildEnd> ChildProcess::waitForEnd(std::chrono::milliseconds timeout) {
    // Even a timeout of 0 makes QProcess handle a pending end, which state() alone would not show.
    if (process_.state() != QProcess::NotRunning) process_.waitForFinished(static_cast<int>(timeout.count()));
    return end();
}

void ChildProcess::stop() {
    process_.terminate();
    waitForEnd(std::chrono::seconds(10));
}

std::optional<ChildEnd> ChildProcess::end() const {
    if (process_.state() != QProcess::NotRunning) return std::nullopt;
    // After a crash, QProcess gives the signal as the exit code.
    if (process_.exitStatus() == QProcess::CrashExit) return ChildEnd{.signal = process_.exitCode()};
    return ChildEnd{.exited = true, .status = process_.exitCode()};
}

QProcessEnvironment environmentWithout(std::initializer_list<const char*> names) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : names) environment.remove(name);
    return environment;
}

}  // namespace velm::x11
