#pragma once
// One page of a storyboard file, read from one entry of its "Storyboard"
// table: the background and its pan and zoom, the texts, the sounds, the
// transitions in and out, and the names of the pages around it.
#include <cstdint>
#include <memory>
#include <string>

namespace luaplus { class Value; }

namespace gameflow {

struct StoryboardPage {
    std::string name;
    std::string bgScene;
    std::string text;  // a key of the text table
    std::string title; // empty hides the title
    // The pan, in screen fractions (the file gives pixels).
    float fromX = 0.0f, fromY = 0.0f;
    float toX = 0.0f, toY = 0.0f;
    std::string enterEffect = "none";
    std::string exitEffect = "none";
    float panDuration = 1.0f; // 0 or less counts as 1
    float sceneDuration = 0.0f;
    std::string next; // "END" (any case) ends the story
    std::string prev; // empty: no way back
    std::string voiceover;
    std::string sound;
    std::string music;
    float scaleDuration = 0.5f; // 0 or less counts as 1
    float scaleFrom = 1.2f;
    float scaleTo = 1.2f;
    // Non-zero: on by itself once pan and zoom are complete; 1 also keeps
    // the controls inactive while the page is changed to.
    int32_t autoAdvance = 0;
    bool showUI = true;

    // The page of one table entry.
    static std::unique_ptr<StoryboardPage> Read(const luaplus::Value& entry);
};

} // namespace gameflow
