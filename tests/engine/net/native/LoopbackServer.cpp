/*
 * Answers HTTP requests on the loopback interface with prepared routes. The constructor opens the
 * socket and starts an accepting thread, which hands each connection to a worker of its own; the
 * worker reads the request head, waits out the route's delay and sends the answer. Workers read
 * routes_ without a lock because it does not change after construction, while mutex_ guards the
 * list of workers and openMutex_ the set of open sockets. Setting stopping_ ends the loops that
 * poll, accept or send.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace net_test {

LoopbackServer::LoopbackServer(std::map<std::string, Route> routes) : routes_(std::move(routes)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays 0, which asks the system for a free one; getsockname then reads back which it
    // chose.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("loopback server: no socket");
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    // The order matters: once the acceptor has been joined no worker can be added, so the loop
    // below joins them all. Workers take only openMutex_, so holding mutex_ while joining cannot
    // block them.
    stopping_ = true;
    acceptor_.join();
    ::close(listener_);
    std::lock_guard lock(mutex_);
    for (auto& w : workers_) w.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::acceptLoop() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        // Waits at most 20 ms at a time, so that stopping_ is noticed; a blocking accept could
        // hold up the destructor's join.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int socket = ::accept(listener_, nullptr, nullptr);
        if (socket < 0) continue;
        std::lock_guard lock(mutex_);
        workers_.emplace_back([this, socket] { serve(socket); });
    }
}

namespace {

bool clientHungUp(int socket) {
    char byte;
    pollfd p{socket, POLLIN, 0};
    // A closed connection polls as readable and then yields no bytes. Peeking leaves real data in
    // place for serve().
    return ::poll(&p, 1, 0) > 0 && ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

}  // namespace

// A worker notices a client that hung up only at its next poll: counting
// at accept time those still there keeps the peak what the client did.
void LoopbackServer::opened(int socket) {
    std::lock_guard lock(openMutex_);
    int now = 1;
    for (const int s : open_) now += clientHungUp(s) ? 0 : 1;
    open_.insert(socket);
    if (now > peak_) peak_ = now;
}

void LoopbackServer::closed(int socket) {
    std::lock_guard lock(openMutex_);
    // Erased before closing and under one lock, because the system may give the same number to the
    // next connection at once.
    open_.erase(socket);
    ::close(socket);
}

void LoopbackServer::serve(int socket) {
    opened(socket);
    std::string request;
    char buffer[2048];
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // For "GET /good.png HTTP/1.1" start is 4 and the next space is at 13, giving "/good.png".
    // Without a space, npos + 1 wraps to 0 and the whole text is looked up as a path.
    const auto start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    const auto it = routes_.find(path);
    const Route route = it != routes_.end() ? it->second : Route{.head = "HTTP/1.1 404 Not Found"};
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(route.delaySeconds);
    bool clientLeft = false;
    while (!stopping_ && !clientLeft && std::chrono::steady_clock::now() < until) {
        pollfd p{socket, POLLIN, 0};
        clientLeft = ::poll(&p, 1, 10) > 0 && ::recv(socket, buffer, 1, MSG_PEEK) <= 0;
    }
    std::string answer = route.head + "\r\nContent-Length: " + std::to_string(route.body.size()) +
                         "\r\nConnection: close\r\n";
    for (const auto& h : route.headers) answer += h + "\r\n";
    answer += "\r\n" + route.body;
    for (std::size_t sent = 0; sent < answer.size() && !stopping_ && !clientLeft;) {
        // One call may take only part of the answer, hence the loop. MSG_NOSIGNAL keeps a client
        // that hung up early from ending the test process with SIGPIPE.
        const ssize_t n = ::send(socket, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    closed(socket);
}

}  // namespace net_test
