#pragma once
#include "engine/platform/UrlOpener.h"

namespace engine {

// Opens addresses from the page, in a new tab without access back to the
// game's page.
class WindowUrlOpener final : public UrlOpenerBackend {
public:
    void open(const std::string& url) override;
};

}  // namespace engine
