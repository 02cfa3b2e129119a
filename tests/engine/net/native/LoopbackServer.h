#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace net_test {

// What the server answers for one path.
struct Route {
    std::string head = "HTTP/1.1 200 OK";
    std::vector<std::string> headers;
    std::string body;
    double delaySeconds = 0;  // before the answer: a slow server
};

// A tiny HTTP server on 127.0.0.1 (a free port), one thread per connection,
// for downloads that must not leave the machine.
class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, Route> routes);
    ~LoopbackServer();

    std::string url(const std::string& path) const;
    // The most connections that were open at the same time, as the clients
    // saw them (one whose client has hung up no longer counts).
    int peakConnections() const { return peak_; }

private:
    void acceptLoop();
    void serve(int socket);
    void opened(int socket);
    void closed(int socket);

    std::map<std::string, Route> routes_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> peak_{0};
    std::mutex openMutex_;
    std::set<int> open_;
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
};

}  // namespace net_test
