#pragma once
// What the data-driven item animation tests share: a minigame whose pieces'
// states the test sets, a note action that writes where it ran ("NOTE[x]"
// as an item action gives "x@room:item", as a room list "x@room"), the
// animation made by the program's factory for the minigame, and the log.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hom/actions/core/hom_action_factory.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"

namespace recipekit {

using Lines = std::vector<std::string>;

// Reports the flags the test sets for a piece; pieces without any are not
// its own.
class StateMinigame : public minikit::TestMinigame {
public:
    using TestMinigame::TestMinigame;
    bool GetItemState(hom::HOMItem* item, int32_t& flags) override
    {
        const auto found = states.find(item);
        if (found == states.end())
            return false;
        flags = found->second;
        return true;
    }
    bool IsBusy() override { return busy; }

    std::map<hom::HOMItem*, int32_t> states;
    bool busy = false;
};

class AnimTest : public minikit::MinigameTest {
protected:
    AnimTest()
    {
        actionkit::notes = &notes_;
        hom::HOMActionFactory::Get().RegisterAction("NOTE", &actionkit::Make<actionkit::NoteAction>, true);
        info.Name = "dial";
        game.data = &info;
    }
    ~AnimTest() override
    {
        hom::HOMActionFactory::Get().RegisterAction("NOTE", nullptr, true);
        actionkit::notes = nullptr;
    }

    // The animation of the ItemAnim text for the minigame, started.
    std::unique_ptr<hom::HOMMinigameItemAnim> Make(const std::string& text)
    {
        std::unique_ptr<hom::HOMMinigameItemAnim> anim(
            hom::HOMMinigameItemAnimFactory::Instance().Create(text, &game));
        if (anim)
            anim->Start();
        return anim;
    }
    itemkit::TestItem* Piece(const std::string& name, float x = 0.1f, float y = 0.1f)
    {
        itemkit::TestItem* item = itemkit::AddTestItem(room, name, 0, 0, 100, 100);
        item->SetPos({x, y}, true);
        return item;
    }
    // What the note actions wrote since the last call.
    Lines Notes()
    {
        Lines taken;
        taken.swap(notes_);
        return taken;
    }

    testkit::LogCapture log;
    hom::MinigameInfo info;
    StateMinigame game{&room};

private:
    Lines notes_;
};

} // namespace recipekit
