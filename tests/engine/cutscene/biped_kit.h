#pragma once
// Biped animations for the cutscene biped tests, added to the game's biped
// set (which keeps them for the rest of the run): a body and an arm, and
// optionally a mouth part. The body (8 x 16 pixels) stands on the origin;
// the arm's pivot is 4 pixels left of it and 24 up, and it points left.
#include <string>

#include "engine/bones/biped_animation_set.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace bipedkit {

constexpr const char* kBodyImage = "kit_body.png";
constexpr const char* kArmImage = "kit_arm.png";

inline std::string Part(const std::string& name, const std::string& image, int sort, const char* pos, int rot)
{
    std::string frame = std::string("{ Pos = ") + pos + ", Rot = " + std::to_string(rot) + " }";
    return "{ Name = \"" + name + "\", Height = 16, DefaultImg = \"" + image + "\", DefaultsortL = " +
           std::to_string(sort) + ", Frames = { " + frame + ", " + frame + ", " + frame + " } },\n";
}

// Three frames; with a mouth image, a part named after the animation +
// "_lipsync" shows it, in front of the body.
inline bool AddAnimation(const std::string& name, const std::string& mouthImage = "")
{
    bones::BipedAnimationSet& set = bones::BipedAnimationSet::Get();
    if (set.Has(name))
        return true;
    std::string text = "AnimationData = {\n" + Part("Body", kBodyImage, 1, "{ 0, 0 }", 0) +
                       Part("Arm", kArmImage, 2, "{ -4, -24 }", 90);
    if (!mouthImage.empty())
        text += Part(name + "_lipsync", mouthImage, 3, "{ 0, -12 }", 0);
    text += "}\n";
    testkit::LogCapture quiet;
    testkit::TempDir folder;
    testkit::WorkingFolder there(folder.Path());
    return folder.WriteFile("anim/" + name + ".sbp", text) && set.ReadScript("anim/" + name + ".sbp");
}

} // namespace bipedkit
