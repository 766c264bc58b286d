// A character item made by the program's engine-object maker: it holds a
// cutscene character of the character files (anna, from the test data),
// which idles on its own, is drawn at the item's place, plays the item's
// image as its animation, turns a click into the clicked animation's
// action, run by the item, and ends an animation action when its animation
// has run out.
#include <gtest/gtest.h>

#include <string>

#include "engine/cutscene/actors/cutscene_character.h"
#include "hom/services/engine_kind_maker.h"
#include "hom/items/engine_kinds/engine_kinds.h"
#include "hom/services/hom_item_action_services.h"
#include "tests/engine/cutscene/character_kit.h"
#include "tests/hom/actions/kinds/kinds_kit.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

class CharacterItemTest : public kindskit::KindsTest {
protected:
    void SetUp() override
    {
        KindsTest::SetUp();
        gfx_.pictures["anna_body.png"] = testkit::SolidPicture(40, 80, 0xFFFFFFFFu);
        files_.PutFixture("anna.lua");
        files_.Load();
        hom::SetSceneKindMaker(&hom::EngineKindMaker::Get());
        item_ = new hom::HOMItemCharacter(&room);
        item_->Init("plain", "", 200, 100, 100, 50, 4, "anna");
        room.AddItem(item_);
    }
    void TearDown() override
    {
        hom::SetSceneKindMaker(nullptr);
        KindsTest::TearDown();
    }

    cutscene::CutsceneCharacter& Character() const
    {
        return *static_cast<cutscene::CutsceneCharacter*>(item_->GetKindData());
    }
    std::string Playing() const { return Character().current ? Character().current->name : ""; }

    testkit::RecordingGraphics gfx_{1366, 768};
    chartest::CharacterFiles files_;
    hom::HOMItemCharacter* item_ = nullptr;
};

TEST_F(CharacterItemTest, TheItemIdlesDrawsAndRunsTheClickedAnimationsAction)
{
    ASSERT_NE(item_->GetKindData(), nullptr);
    EXPECT_EQ(Character().data, cutscene::GetCharacterData().Find("anna"));
    item_->Tick(1.0f / 30.0f);
    EXPECT_TRUE(Playing() == "anna_idle" || Playing() == "anna_wave") << Playing();

    // The item's image names the animation; it is drawn at the item's place
    // moved by the character's own position.
    item_->SetImage("anna_idle");
    ASSERT_EQ(Playing(), "anna_idle");
    item_->Render({0.0f, 0.0f}, 1.0f);
    const ui::UISprite& body = Character().current->layers.at(0)->sprite;
    EXPECT_FLOAT_EQ(body.pos.x, item_->pos.x + 100.0f / 1366.0f);
    EXPECT_FLOAT_EQ(body.pos.y, item_->pos.y + 50.0f / 768.0f);
    EXPECT_FLOAT_EQ(Character().size.x, 40.0f / 1366.0f);

    // A click runs the animation's OnClick action (it hides the item) and
    // switches to its click animation.
    Row("anna_greets", "SET_VISIBLE", "plain", "0");
    item_->OnClicked(body.pos);
    EXPECT_FALSE(item_->Visible);
    EXPECT_EQ(Playing(), "anna_bow");
    // The bow names no action: nothing runs.
    item_->Visible = true;
    item_->OnClicked(body.pos);
    EXPECT_TRUE(item_->Visible);
}

TEST_F(CharacterItemTest, AnAnimationActionLastsUntilTheCharactersAnimationRunsOut)
{
    hom::ItemActionServices::Install(&hom::HOMItemActionServices::Get());
    item_->SetImage("anna_idle");
    Row("wave", "SET_ANIMATION", "plain", "anna_wave", "after");
    Row("after", "ENABLE_HINTING", "plain", "1");
    item_->Hint = false;
    item_->RunAction("wave");
    EXPECT_EQ(item_->image, "anna_wave");
    ASSERT_EQ(Playing(), "anna_wave");
    // The wave's longest layer has four frames of one update each.
    Frames(item_, 1.0f / 30.0f, 3);
    EXPECT_EQ(item_->actions.Actions().size(), 1u);
    Frames(item_, 1.0f / 30.0f, 1);
    EXPECT_TRUE(item_->actions.Empty());
    EXPECT_TRUE(item_->Hint) << "the follow-up set ran";
    EXPECT_EQ(item_->image, "anna_idle");
    EXPECT_EQ(Playing(), "anna_idle");

    // An action deleted before the end leaves no listener behind (the
    // address sanitizer would see it called).
    Row("bow", "SET_ANIMATION", "plain", "anna_wave");
    item_->RunAction("bow");
    item_->actions.DeleteAll();
    Frames(item_, 1.0f / 30.0f, 5);
    hom::ItemActionServices::Install(&links);
}

} // namespace
