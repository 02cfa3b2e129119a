#pragma once
#include <filesystem>
#include <string>

#include "engine/platform/desktop/Screenshot.h"

namespace testing_support {

// Where the tests keep their screenshots: TRUCK_SCREENSHOTS, else the
// temporary folder.
std::filesystem::path screenshotFolder();

// How far a picture may stray from its reference: a pixel differs when one
// of its channels is off by more than channelTolerance, and the picture
// passes while at most differingShare of its pixels differ (antialiased
// edges and glyphs move by a shade between drivers; a missing sprite or a
// moved button changes far more).
struct ImageTolerance {
    int channelTolerance = 40;
    double differingShare = 0.002;
};

struct ImageComparison {
    bool passed = false;
    std::string verdict;  // what differed, for the failure message
};

// Compares pixels with the PNG reference. With TRUCK_UPDATE_REFERENCES=1
// in the environment the reference is (re)written from pixels instead and
// the comparison passes. On a failure the picture is kept beside the other
// screenshots as NAME-actual.png, with NAME-diff.png marking what differed.
ImageComparison compareWithReference(const engine::Pixels& pixels, const std::filesystem::path& reference,
                                     const std::filesystem::path& screenshots, ImageTolerance tolerance = {});

}  // namespace testing_support
