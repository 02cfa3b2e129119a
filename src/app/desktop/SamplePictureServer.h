#pragma once
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace desktop {

// Serves the sample native ads' pictures over HTTP on 127.0.0.1 (a free
// port), as scripts/play's server does for the page's host, so the
// development host's sample ads download their pictures like a real host's.
// Only the files named at the start are served, read once then; a request
// for anything else is answered 404. One thread answers one request at a
// time and touches nothing but those bytes.
class SamplePictureServer {
public:
    // Nothing (with the reason in the log) when a file cannot be read or no
    // port can be opened.
    static std::unique_ptr<SamplePictureServer> start(const std::filesystem::path& folder,
                                                      const std::vector<std::string>& names);
    ~SamplePictureServer();
    SamplePictureServer(const SamplePictureServer&) = delete;
    SamplePictureServer& operator=(const SamplePictureServer&) = delete;

    // "http://127.0.0.1:PORT/" : the files are below it by name.
    std::string baseUrl() const;

private:
    SamplePictureServer(std::map<std::string, std::string> files, int listener, int port);
    void serve();
    void answer(int connection) const;

    std::map<std::string, std::string> files_;
    int listener_;
    int port_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace desktop
