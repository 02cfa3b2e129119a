/*
 * Runs the desktop command-line parser on argument lists, without opening a window: one list that
 * sets the options, an empty list for the defaults, and a table of lists that must be refused. On
 * refusal the parser returns a value that tests false and puts the reason in the error string, so
 * the refusals are checked on both.
 */
#include <gtest/gtest.h>

#include "DesktopOptions.h"

namespace {

using desktop::AdAnswers;
using desktop::parseOptions;

TEST(DesktopOptionsTest, ReadsEveryOption) {
    std::string error;
    auto o = parseOptions({"--data", "/tmp/d", "--channel", "oppo", "--ads", "auto-fail", "--privacy", "p.txt",
                           "--lang", "zh", "--size", "800x600", "--hidden", "--frames", "3", "--screenshot", "s.png",
                           "--panel", "MainPanel,,SettingPanel", "--start", "menu", "--native-ads", "sample"},
                          error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataFolder, "/tmp/d");
    EXPECT_EQ(o->channel, "oppo");
    EXPECT_EQ(o->ads, AdAnswers::AutoFail);
    EXPECT_TRUE(o->sampleNativeAds);
    EXPECT_EQ(o->privacyFile, "p.txt");
    EXPECT_EQ(o->language, "zh");
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 600);
    EXPECT_TRUE(o->hidden);
    EXPECT_EQ(o->frames, 3);
    EXPECT_EQ(o->screenshot, "s.png");
    // The empty name between the two commas is dropped, so two panels come out, not three.
    EXPECT_EQ(o->panels, (std::vector<std::string>{"MainPanel", "SettingPanel"}));
    // The argument is translated: menu becomes the scene name, while the scene name itself is
    // refused as an argument further down.
    EXPECT_EQ(o->startScene, "SplashScreen");
}

TEST(DesktopOptionsTest, DefaultsPlayTheTestChannelWithManualAds) {
    std::string error;
    auto o = parseOptions({}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->channel, "test");
    EXPECT_EQ(o->ads, AdAnswers::Manual);
    EXPECT_FALSE(o->sampleNativeAds);
    EXPECT_EQ(o->frames, 0);
}

TEST(DesktopOptionsTest, RefusesWhatMakesNoSense) {
    // The -1 row also passes a screenshot, so the range check on frames is what refuses it and not
    // the rule that both go together.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--ads", "sometimes"}, "--ads takes"},
        {{"--native-ads", "some"}, "--native-ads takes"},
        {{"--lang", "fr"}, "--lang takes"},
        {{"--size", "800"}, "--size takes"},
        {{"--size", "0x600"}, "--size takes"},
        {{"--size", "800x600x2"}, "--size takes"},
        {{"--frames", "-1", "--screenshot", "s.png"}, "--frames takes"},
        {{"--frames", "3"}, "go together"},
        {{"--screenshot", "s.png"}, "go together"},
        {{"--channel"}, "--channel needs a value"},
        {{"--panel", ","}, "--panel takes"},
        {{"--start", "SplashScreen"}, "--start takes menu, cars or levels"},
        {{"--fullscreen", "1"}, "unknown option --fullscreen"},
        {{"stray"}, "unexpected argument stray"},
    };
    for (const auto& [args, expected] : cases) {
        std::string error;
        // Printing args[0] needs at least one argument in each row.
        EXPECT_FALSE(parseOptions(args, error)) << args[0];
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}

}  // namespace
