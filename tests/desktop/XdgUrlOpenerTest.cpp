// The desktop's address opener runs xdg-open itself, the address one
// argument: a stand-in xdg-open first on PATH records what it was given.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "EngineFixture.h"
#include "engine/platform/desktop/XdgUrlOpener.h"
#include "engine/prefs/AtomicFile.h"

namespace {

class XdgUrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto script = folder_.path() / "xdg-open";
        const std::string seen = (folder_.path() / "seen").string();
        // The script writes to seen.part and renames it, so seen() cannot find a half-written
        // file. The unnamed stream closes at the end of this statement, before the script is run.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen << ".part' && mv '" << seen
                              << ".part' '" << seen << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        // The old PATH stays behind the folder because the script itself needs mv.
        setenv("PATH", (folder_.path().string() + ":" + oldPath_).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }

    // What the stand-in recorded: "argument count|first argument".
    std::string seen() {
        const auto file = folder_.path() / "seen";
        // Waits at most 200 times 10 ms, about two seconds, since the script may finish after open
        // returns.
        for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return engine::readWholeFile(file).value_or("(nothing)");
    }

private:
    testing_support::TempFolder folder_;
    std::string oldPath_;
};

TEST_F(XdgUrlOpenerTest, TheAddressIsOneArgumentAndNoShellReadsIt) {
    // A shell would run both substitutions and split the command at the semicolon, ampersand and
    // pipe, so the record matches only when the address arrives untouched.
    const std::string url = "https://example.com/rate?q=$(touch${IFS}pwned);id&x=`id`|cat";
    engine::XdgUrlOpener opener;
    opener.open(url);
    EXPECT_EQ(seen(), "1|" + url);
}

}  // namespace
