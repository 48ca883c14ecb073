/*
 * Starts the desktop's opener program for links, and tests a server by connecting to it. Both
 * first have ServerOf check the address. OpenLink does not wait for the opener to end; it keeps
 * the process id, and Update collects the process later.
 */
#include "engine/services/local/DesktopWebAccess.h"

#include <fmt/format.h>
#include <netdb.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/services/storage/FileDescriptor.h"

namespace pundo {

namespace {

struct WebServer {
    std::string host;
    std::string port;
};

// Nothing for anything but a plain http or https address.
std::optional<WebServer> ServerOf(std::string_view url) {
    const bool secure = url.starts_with("https://");
    if (!secure && !url.starts_with("http://")) return std::nullopt;
    // Refuses spaces and control characters. The letter is unsigned so that bytes above 127 do not
    // count as negative and get refused too.
    if (std::ranges::any_of(url, [](unsigned char letter) { return letter <= ' '; })) return std::nullopt;

    url.remove_prefix(url.find("//") + 2);
    // From host:8443/a?b this takes host:8443, which gives the host and port 8443; host/a keeps
    // the scheme's own port, 443 or 80.
    const std::string authority(url.substr(0, url.find_first_of("/?#")));
    const size_t colon = authority.find(':');
    WebServer server{authority.substr(0, colon), secure ? "443" : "80"};
    if (colon != std::string::npos) server.port = authority.substr(colon + 1);
    if (server.host.empty()) return std::nullopt;
    return server;
}

bool Connects(const addrinfo& address, float timeoutSeconds) {
    const FileDescriptor stream(socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC, address.ai_protocol));
    // A timeout of zero would mean no limit, hence at least one microsecond. 2.5 seconds become 2
    // seconds and 500000 microseconds. On Linux the send timeout also bounds connect.
    const long microseconds = std::max(1L, static_cast<long>(timeoutSeconds * 1e6f));
    const timeval timeout{microseconds / 1'000'000, microseconds % 1'000'000};
    return stream && setsockopt(stream.Get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout) == 0 &&
           connect(stream.Get(), address.ai_addr, address.ai_addrlen) == 0;
}

}  // namespace

ServiceResult DesktopWebAccess::OpenLink(const std::string& url) {
    if (!ServerOf(url)) return {fmt::format("{:?} is not a web address", url)};
    if (auto working = CheckMode(); !working) return working;

    // The argument list wants writable characters, so the constant address is copied.
    std::string address = url;
    char* const arguments[] = {linkOpener.data(), address.data(), nullptr};
    pid_t opener = 0;
    if (const int error = posix_spawnp(&opener, linkOpener.c_str(), nullptr, nullptr, arguments, environ)) {
        return {fmt::format("cannot start {}: {}", linkOpener, std::strerror(error))};
    }
    runningOpeners.push_back(opener);
    return {};
}

bool DesktopWebAccess::CanReach(const std::string& url, float timeoutSeconds) {
    const auto server = ServerOf(url);
    if (!server || Mode() != ServiceMode::Working) return false;

    addrinfo hints{};
    // Without a socket type, the lookup could list the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* first = nullptr;
    if (getaddrinfo(server->host.c_str(), server->port.c_str(), &hints, &first) != 0) return false;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(first, &freeaddrinfo);

    // The timeout holds for each address: three silent ones at 2 seconds each can take 6 seconds,
    // besides the name lookup.
    for (const addrinfo* address = first; address; address = address->ai_next) {
        if (Connects(*address, timeoutSeconds)) return true;
    }
    return false;
}

void DesktopWebAccess::Update(float realSeconds) {
    WebAccess::Update(realSeconds);
    // With WNOHANG, waitpid returns 0 at once while the opener still runs. Its id, once it has
    // ended, or -1 on an error takes it off the list. An ended process that nobody waits for would
    // stay behind as a zombie.
    std::erase_if(runningOpeners, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}

}  // namespace pundo
