#include "pulse_server.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace velm::x11 {
namespace {

bool takesConnections(const std::filesystem::path& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// Ours without whatever leads a sound client or daemon to a server, a
// configuration or a session bus of the user's.
QProcessEnvironment environmentOfNoSoundSession() {
    // DISPLAY is in the list because a PulseAudio client can read a server's address from the X
    // root window.
    return environmentWithout({"PULSE_SERVER", "PULSE_SINK", "PULSE_SOURCE", "PULSE_CLIENTCONFIG", "PULSE_COOKIE",
                               "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH", "PULSE_CONFIG_PATH", "HOME",
                               "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS"});
}

}  // namespace

QProcessEnvironment soundClientEnvironment(const std::string& server, const std::filesystem::path& home) {
    QProcessEnvironment environment = environmentOfNoSoundSession();
    environment.insert("PULSE_SERVER", QString::fromStdString(server));
    environment.insert("HOME", QString::fromStdString(home));
    return environment;
}

PulseServer::PulseServer(const std::string& pulseaudio) : folder_("pulse"), socket_(folder_.path() / "runtime/native") {
    for (const char* sub : {"home", "runtime", "state"})
        std::filesystem::create_directory(folder_.path() / sub);
    std::filesystem::permissions(folder_.path() / "runtime", std::filesystem::perms::owner_all);
    QProcessEnvironment environment = environmentOfNoSoundSession();
    environment.insert("HOME", QString::fromStdString(home()));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(folder_.path() / "runtime"));
    environment.insert("PULSE_RUNTIME_PATH", QString::fromStdString(folder_.path() / "runtime/pulse"));
    environment.insert("PULSE_STATE_PATH", QString::fromStdString(folder_.path() / "state"));
    // -n: none of the system's start-up modules, only the sink and the
    // socket. A sink that never rewinds shows on its monitor exactly what
    // was played, each cue from its first sample. Tests run as root in CI:
    // --system=no keeps it a per-user daemon there too.
    const std::string sink = "module-null-sink sink_name=velm_speaker rate=" + std::to_string(kRate) +
                             " channels=1 format=s16le norewinds=1";
    const std::string protocol = "module-native-protocol-unix auth-anonymous=1 socket=" + socket_.string();
    const std::filesystem::path log = folder_.path() / "daemon.log";
    // Staying in the foreground keeps the daemon itself as the child, which the polling below and
    // the destructor rely on. An idle time of -1 keeps it up while no client is connected.
    daemon_ = std::make_unique<ChildProcess>(ChildSpec{
        .program = pulseaudio,
        .args = {"--daemonize=no", "--system=no", "-n", "--exit-idle-time=-1", "--disallow-exit",
                 "--use-pid-file=no", "--realtime=no", "--high-priority=no", "--log-target=stderr", "--load=" + sink,
                 "--load=" + protocol},
        .environment = environment,
        .workingFolder = folder_.path(),
        .stderrPath = log.string(),
        .endWithTest = true});

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Connecting, rather than looking for the socket file, shows that the daemon is listening. A
    // daemon that ends early breaks the wait without using up the 20 seconds, and its log goes
    // into the error.
    while (!takesConnections(socket_)) {
        if (daemon_->poll() || std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the PulseAudio daemon did not come up:\n" + textOf(log));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The daemon stops here, before the members go, so its folder still exists while it shuts down.
PulseServer::~PulseServer() { daemon_->stop(); }

}  // namespace velm::x11
