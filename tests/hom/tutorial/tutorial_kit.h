#pragma once
// What the hidden-object tutorial tests share: tutorial data from Lua text
// (put back to an empty table afterwards), a hidden-object game state that
// takes no rooms, and the step kind "test_held", a step that waits and
// refuses interrupts while HeldRefuses() is set.
#include <gtest/gtest.h>

#include <string>

#include "engine/tutorial/tutorial_data.h"
#include "engine/tutorial/tutorial_event.h"
#include "engine/util/log.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "tests/support/memory_script_source.h"

namespace homtut {

class State : public hom::HOMGameState {
public:
    explicit State(const std::string& name = "play") : HOMGameState(name, nullptr, "") { this->name = name; }
    bool GoToRoom(const std::string&) override { return false; }
    void OnTick(float, bool) override {}
};

// A room item that draws nothing.
class Item : public hom::HOMItem {
public:
    explicit Item(hom::HOMRoom* room = nullptr) : HOMItem(room) {}
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
    std::string GetKindName() const override { return "test"; }
};

inline bool& HeldRefuses()
{
    static bool refuses = false;
    return refuses;
}

class HeldStep : public tutorial::TutorialEvent {
public:
    using TutorialEvent::TutorialEvent;
    bool AllowsInterrupt() override { return !HeldRefuses(); }
};

inline tutorial::TutorialEvent* MakeHeld(tutorial::Tutorial* tutorial, tutorial::TutorialInfo* record)
{
    return new HeldStep(tutorial, record);
}

class TutorialData {
public:
    explicit TutorialData(testkit::MemoryScriptSource& files) : files_(files)
    {
        tutorial::TutorialEvent::GetFactory().Register("test_held", &MakeHeld, true);
    }
    ~TutorialData()
    {
        files_.Put(tutorial::TutorialData::kFile, "Tutorial = {}");
        tutorial::TutorialData::Get().Reload();
        tutorial::TutorialEvent::GetFactory().Register("test_held", nullptr, true);
        HeldRefuses() = false;
    }
    // The records, written as the entries of the Tutorial table.
    void Use(const std::string& records)
    {
        files_.Put(tutorial::TutorialData::kFile, "Tutorial = {" + records + "}");
        EXPECT_TRUE(tutorial::TutorialData::Get().Reload());
    }

private:
    testkit::MemoryScriptSource& files_;
};

} // namespace homtut
