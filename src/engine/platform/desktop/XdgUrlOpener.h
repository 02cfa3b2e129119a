#pragma once
#include <sys/types.h>

#include <vector>

#include "engine/platform/UrlOpener.h"

namespace engine {

// Opens addresses with the desktop's default browser through xdg-open, run
// directly with the address as its one argument (no shell between).
class XdgUrlOpener final : public UrlOpenerBackend {
public:
    ~XdgUrlOpener() override;
    void open(const std::string& url) override;

private:
    // xdg-open hands over to the browser and ends; its exit is collected on
    // the next open and at the end, without waiting.
    void collectFinished();
    std::vector<pid_t> running_;
};

}  // namespace engine
