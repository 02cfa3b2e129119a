/*
 * Reads a fixed set of pictures into memory, then answers HTTP requests for them on a loopback
 * port from one background thread. start() does everything that can fail and creates the object
 * only once the socket is listening. The thread alternates between a short poll and answer(), and
 * the destructor ends it through stopping_.
 */
#include "SamplePictureServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace desktop {

namespace {

constexpr int kPollMilliseconds = 100;      // how soon the thread sees it should stop
constexpr std::size_t kMaxRequest = 8192;   // a GET line and a few headers
constexpr timeval kReadTimeout{2, 0};       // a client that says nothing is dropped

// send() may accept only part of the bytes, so it is repeated from where it stopped. MSG_NOSIGNAL
// turns a client that hung up into an error return instead of a SIGPIPE that would end the
// process.
void sendAll(int connection, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// The requested name from "GET /NAME HTTP/1.1", or "" for anything else.
std::string requestedName(const std::string& request) {
    // "GET /" is five characters, so for "GET /ad-sample-truck.png HTTP/1.1" the name runs from
    // index 5 to the space at 24. It serves only as a key into the loaded files and never as a
    // path.
    if (request.rfind("GET /", 0) != 0) return "";
    const std::size_t end = request.find(' ', 5);
    return end == std::string::npos ? "" : request.substr(5, end - 5);
}

}  // namespace

std::unique_ptr<SamplePictureServer> SamplePictureServer::start(const std::filesystem::path& folder,
                                                                const std::vector<std::string>& names) {
    std::map<std::string, std::string> files;
    for (const std::string& name : names) {
        auto bytes = engine::readWholeFile(folder / name);
        if (!bytes) {
            engine::Log::warning("Host: no sample picture " + (folder / name).string() + "; sample ads come without pictures");
            return nullptr;
        }
        files[name] = std::move(*bytes);
    }
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays zero, which makes bind() choose a free one, and getsockname() then reads back
    // which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 8) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        engine::Log::warning(std::string("Host: the sample pictures cannot be served: ") + std::strerror(errno));
        if (listener >= 0) ::close(listener);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SamplePictureServer>(new SamplePictureServer(std::move(files), listener, ntohs(address.sin_port)));
}

// The thread starts inside the initialiser list. thread_ must stay the last member declared, so
// that what serve() reads is initialised before it runs.
SamplePictureServer::SamplePictureServer(std::map<std::string, std::string> files, int listener, int port)
    : files_(std::move(files)), listener_(listener), port_(port), thread_([this] { serve(); }) {}

SamplePictureServer::~SamplePictureServer() {
    // The order matters: the flag lets the loop end, the join waits for it, and only then is the
    // listener closed, as the thread may still be polling it.
    stopping_ = true;
    thread_.join();
    ::close(listener_);
}

std::string SamplePictureServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void SamplePictureServer::serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // A timeout or an error leads back to the test of stopping_, which a blocking accept would
        // not reach until a client came.
        if (::poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        answer(connection);
        ::close(connection);
    }
}

void SamplePictureServer::answer(int connection) const {
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &kReadTimeout, sizeof kReadTimeout);
    std::string request;
    char chunk[1024];
    // Headers may arrive in pieces, so reading goes on to the blank line. At the size limit it
    // stops and the first line is used as it stands, while a closed or silent connection gets no
    // reply.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequest) {
        const ssize_t n = ::recv(connection, chunk, sizeof chunk, 0);
        if (n <= 0) return;
        request.append(chunk, static_cast<std::size_t>(n));
    }
    const auto file = files_.find(requestedName(request));
    if (file == files_.end()) {
        sendAll(connection, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    sendAll(connection, "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                            std::to_string(file->second.size()) + "\r\nConnection: close\r\n\r\n" + file->second);
}

}  // namespace desktop
