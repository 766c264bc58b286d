#pragma once
// What the visual tests share: an owner video for test objects, and a
// two-part biped figure added to the game's biped set under a name of the
// test's choosing (the set keeps it for the rest of the run).
#include <gtest/gtest.h>

#include <string>

#include "engine/bones/biped_animation_set.h"
#include "engine/cutscene/video/vidobj_base.h"
#include "tests/engine/cutscene/entry_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace vistest {

constexpr const char* kBodyImage = "vis_body.png";
constexpr const char* kArmImage = "vis_arm.png";

// The body (8 x 16 pixels) stands on the origin; the arm's pivot is 4
// pixels left of it and 24 up, and it points left.
inline std::string Figure()
{
    return std::string(R"(
AnimationData = {
   { Name = "Body", Height = 16, DefaultImg = ")") +
           kBodyImage + R"(", DefaultsortL = 1,
     Frames = { { Pos = { 0, 0 }, Rot = 0 }, { Pos = { 0, 0 }, Rot = 0 }, { Pos = { 0, 0 }, Rot = 0 } } },
   { Name = "Arm", Height = 16, DefaultImg = ")" +
           kArmImage + R"(", DefaultsortL = 2,
     Frames = { { Pos = { -4, -24 }, Rot = 90 }, { Pos = { -4, -24 }, Rot = 90 }, { Pos = { -4, -24 }, Rot = 90 } } },
}
)";
}

// The figure in the game's biped set under the name; the set is built
// (empty) first, from a folder without animations.
inline bool AddFigure(const std::string& name)
{
    testkit::LogCapture quiet;
    testkit::TempDir folder;
    testkit::WorkingFolder there(folder.Path());
    bones::BipedAnimationSet& set = bones::BipedAnimationSet::Get();
    if (set.Has(name))
        return true;
    return folder.WriteFile("anim/" + name + ".sbp", Figure()) && set.ReadScript("anim/" + name + ".sbp");
}

// A video that owns the test objects: it ticks and draws nothing itself.
using OwnerVideo = entrykit::Video;

} // namespace vistest
