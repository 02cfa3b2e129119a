/*
 * Notes each lifecycle call in one list shared by all recorders, so a test can check the order of
 * calls across several components.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace testing_support {

// Writes "<label>:<step>" into a shared journal for every lifecycle step.
class Recorder : public engine::Component {
public:
    // The list lives as long as the process and is not emptied here, so entries from earlier
    // recorders stay until a caller clears them.
    static std::vector<std::string>& journal() {
        static std::vector<std::string> j;
        return j;
    }
    explicit Recorder(std::string label = "R") : label(std::move(label)) {}
    std::string label;
    bool throwInUpdate = false;

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override {
        // Noted before the throw, so the journal shows that the update ran even when it fails.
        note("update");
        if (throwInUpdate) throw std::runtime_error("wheel fell off");
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* step) { journal().push_back(label + ":" + step); }
};

}  // namespace testing_support
