// The companion by the hint button: where its head turns for a pointer
// position and how fast, the moods the display and the end of an action
// give it, frozen while the display's time stands, and the companion kept
// in the profile's text data ("none", a record nobody has, a save read
// back). The creature is made from tables and rigs of the test's own; the
// display is the game's, on a screen built here.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/mouse.h"
#include "engine/pet/pet.h"
#include "engine/ui/widgets/ui_videowidget.h"
#include "engine/util/log.h"
#include "game/hud/wyr_elsin.h"
#include "game/actions/wyr_game_actions.h"
#include "game/hud/wyr_elsin_widget.h"
#include "game/hud/wyr_game_ui.h"
#include "hom/actions/core/hom_action.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/save/hom_game_rms.h"
#include "tests/engine/pet/pet_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// Every tick of these tests lasts a thirtieth of a second, so the expected head angles and the
// number of ticks until an action ends both follow from this value.
constexpr float kFrame = 1.0f / 30.0f;

// "et" stands on rigs with the two head bones, "et_plain" on one without.
constexpr const char* kPets = R"(pets = {
   { Name = "et", Class = "elsin" },
   { Name = "et_plain", Class = "elsin" },
})";
// An action reaches a rig in two steps: "casting" in pet_actions names s_casting, and the
// s_casting row for the pet in question names et_casting. The tests therefore compare rig names,
// not action names. "et_plain" has rows for default and s_idle alone, so it is only used idle.
constexpr const char* kAnimations = R"(pet_animation = {
   { Name = "default", PetName = "et", Anim = "et_idle" },
   { Name = "s_idle", PetName = "et", Anim = "et_idle" },
   { Name = "s_inactive", PetName = "et", Anim = "et_inactive" },
   { Name = "s_casting", PetName = "et", Anim = "et_casting" },
   { Name = "s_nohint", PetName = "et", Anim = "et_nohint" },
   { Name = "default", PetName = "et_plain", Anim = "et_plain" },
   { Name = "s_idle", PetName = "et_plain", Anim = "et_plain" },
})";
// The action names are the ones the moods and PlayAction ask for. Each plays a different animation
// key, so the rig playing tells which action was chosen.
constexpr const char* kActions = R"(pet_actions = {
   { Name = "default", PlayAnimation = "default" },
   { Name = "idle", PlayAnimation = "s_idle" },
   { Name = "inactive", PlayAnimation = "s_inactive" },
   { Name = "casting", PlayAnimation = "s_casting" },
   { Name = "nohint", PlayAnimation = "s_nohint" },
})";

// A profile store over a folder of the test's choice. It loads as it is constructed, so a second
// Store on the same folder stands for the next run of the game and sees what the first one saved.
class Store : public HOMGameRMS {
public:
    explicit Store(const std::string& folder) : HOMGameRMS(folder, "save.dat") { Load(); }
    bool UsesChunkedLayout() const override { return true; }
};

// Rigs of ten frames (a third of a second) with the head's pivot on the
// body's foot, so that the head sees the pointer from the widget's bottom
// centre.
void AddRigs()
{
    using boneskit::PartSpec;
    using boneskit::Still;
    // Four rigs with the same parts and different names: the name alone tells the animations
    // apart, and the head bones exist in each, so a head that stays straight is due to tracking
    // and not to a missing part.
    for (const char* name : {"et_idle", "et_inactive", "et_casting", "et_nohint"})
        ASSERT_NE(boneskit::GameBiped(name, boneskit::Record({
                                                PartSpec{"Body", 32000, "", 1, 1, Still(10, 0.0f, 0.0f)},
                                                PartSpec{WyrElsin::kHeadBone, 32000, "", 2, 2, Still(10, 0.0f, 0.0f)},
                                                PartSpec{WyrElsin::kSecondHeadBone, 8000, "", 3, 3, Still(10, 0.0f, 0.0f)},
                                            })),
                  nullptr);
    // Its head part is called "Head" and not by kHeadBone, which leaves the companion nothing to
    // turn.
    ASSERT_NE(boneskit::GameBiped("et_plain", boneskit::Record({PartSpec{"Body", 32000, "", 1, 1, Still(10, 0.0f, 0.0f)},
                                                                PartSpec{"Head", 32000, "", 2, 2, Still(10, 0.0f, 0.0f)}})),
              nullptr);
}

// Angles compared in 0 .. 360.
float Wrapped(float degrees)
{
    // fmod keeps the sign of its input, so -15 stays -15 and needs the 360 added to become 345.
    // That lets a turn held as -6 compare equal to one held as 354.
    const float a = std::fmod(degrees, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

TEST(WyrElsinHeadTest, TheHeadTurnsByWhereThePointerIsSeenFromIt)
{
    const math::Vec2 head(0.5f, 0.5f);
    // A pointer 0.1 away at the angle a (0 up, 90 left, 180 down, 270 right).
    auto at = [&head](float a, float distance = 0.1f) {
        const float r = a * 3.14159265f / 180.0f;
        // Both terms are subtracted because y grows downward on the screen and the angle runs from
        // up toward the left: 90 gives a point with a smaller x, 180 one with a larger y.
        return math::Vec2(head.x - std::sin(r) * distance, head.y - std::cos(r) * distance);
    };
    struct Case {
        const char* what;
        math::Vec2 pointer;
        float angle;
    };
    // The first three cases share one direction and differ in distance, so they bracket the range
    // in which the pointer counts: 0.005 is too near, 0.012 already turns the head, and 0.34 is
    // too far. The remaining cases stay at 0.1 and vary the direction alone.
    const std::vector<Case> cases = {
        {"on the head", at(100.0f, 0.005f), 0.0f},
        {"just beyond the head", at(100.0f, 0.012f), -15.0f},
        {"far away", at(100.0f, 0.34f), 0.0f},
        {"left", at(100.0f), -15.0f},
        {"straight down", at(180.0f), -15.0f},
        {"down and right", at(260.0f), -15.0f},
        {"up and a little left", at(30.0f), 5.0f},
        {"up and left", at(60.0f), -5.0f},
        {"nearly up", at(10.0f), 10.0f},
        {"up and right", at(300.0f), 10.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(WyrElsin::HeadTargetAngle(head, c.pointer), c.angle, 0.05f) << c.what;
}

// Sets up the tables, the action factory and a store with one selected profile, which the widget
// reads and writes. The members are constructed before the constructor's body runs, so log_
// already captures while the tables are read and the store loads.
class WyrCompanionTest : public ::testing::Test {
protected:
    WyrCompanionTest()
    {
        AddRigs();
        WyrElsin::Register();
        // The story's actions choose and move the companion ("SET_ELSIN", "ELSIN_ACTION").
        RegisterGameActions();
        tables_.Put(pet::PetPartInfoStore::kFile, "pet_parts = {}");
        tables_.Put(pet::PetInfoStore::kFile, kPets);
        tables_.Put(pet::PetClothingInfoStore::kFile, "pet_clothing = {}");
        tables_.Put(pet::PetAnimationInfoStore::kFile, kAnimations);
        tables_.Put(pet::PetActionInfoStore::kFile, kActions);
        // Reads what the Put calls above supplied, so it has to follow all of them and come before
        // a test's first SetKind, which looks up the pet, its animations and its actions.
        tables_.Read();
        store_ = std::make_unique<Store>(dir_.Path());
        // An EXPECT and not an ASSERT, because a fatal assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_TRUE(store_->AddProfile("Ann", "english", ""));
        store_->SelectProfile(0);
    }
    ~WyrCompanionTest() override
    {
        // The mouse is one instance for the whole process, so a pointer moved by a test would
        // otherwise carry over into the tests that run after it.
        input::Mouse::Instance().pointers[0].position = savedPointer_;
        store_.reset();
    }

    static void TickFrames(WyrElsinWidget& widget, int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
            widget.Tick(kFrame);
    }
    static void PointAt(const math::Vec2& point) { input::Mouse::Instance().pointers[0].position = point; }
    static std::string Playing(const WyrElsinWidget& widget)
    {
        return widget.GetPet() ? widget.GetPet()->body.GetAnimationName() : std::string();
    }
    // Null when there is no companion or when it is not a WyrElsin, so checking the result also
    // checks that the Class in the pets table picked the right type.
    static WyrElsin* Elsin(const WyrElsinWidget& widget) { return dynamic_cast<WyrElsin*>(widget.GetPet()); }
    // Needs a companion on the widget. A missing head bone gives -1, which Wrapped cannot return,
    // so it is never mistaken for an angle.
    static float HeadRotation(const WyrElsinWidget& widget)
    {
        const bones::BipedPart* head = widget.GetPet()->body.FindPart(WyrElsin::kHeadBone);
        return head ? Wrapped(head->extraRotation) : -1.0f;
    }
    // Asks the store directly and not the widget, so it shows what SetKind wrote to the profile
    // even when no companion came of the name.
    std::string Saved()
    {
        std::string value;
        store_->GetStringData().Get(WyrElsinWidget::kSaveSet, WyrElsinWidget::kSaveKey, &value, nullptr, nullptr,
                                    GenStringData::kKeep);
        return value;
    }

    testkit::RecordingGraphics graphics_;
    pettest::PetTables tables_;
    testkit::TempDir dir_;
    std::unique_ptr<Store> store_;
    testkit::LogCapture log_;
    // Initialised before the constructor's body and before a test can call PointAt, so it holds
    // the position to put back.
    math::Vec2 savedPointer_ = input::Mouse::Instance().pointers[0].position;
};

// The widget's bottom centre, where the companion stands, is (0.5, 0.6).
TEST_F(WyrCompanionTest, TheHeadTurnsTheShorterWayAndStraightensForMoodsAndUntrackedActions)
{
    ui::UIWidget root;
    root.Init("root", math::Vec2(), math::Vec2(1.0f, 1.0f));
    auto* widget = new WyrElsinWidget();
    widget->Init(WyrElsinWidget::kWidgetName, math::Vec2(0.45f, 0.5f), math::Vec2(0.1f, 0.1f));
    root.AddChild(widget);
    widget->SetKind("et");
    ASSERT_NE(Elsin(*widget), nullptr) << log_.All();
    EXPECT_EQ(widget->GetMood(), WyrElsinWidget::kIdle);
    EXPECT_TRUE(Elsin(*widget)->IsHeadTracking()) << "idle follows the pointer";
    widget->Render(true);

    struct Step {
        const char* what;
        math::Vec2 pointer;
        float head; // degrees, 0 .. 360
    };
    // 180 degrees a second is 6 a frame; within two steps the turn ends.
    const std::vector<Step> steps = {
        {"left: toward -15 by the short way", {0.4f, 0.6f}, 354.0f},
        {"there", {0.4f, 0.6f}, 345.0f},
        {"far away: back toward 0, not round by 180", {0.95f, 0.1f}, 351.0f},
        {"straight", {0.95f, 0.1f}, 0.0f},
        {"on the head stays straight", {0.505f, 0.6f}, 0.0f},
        {"up and right: 10, within two steps at once", {0.6f, 0.5f}, 10.0f},
    };
    for (const Step& step : steps) {
        PointAt(step.pointer);
        widget->Tick(kFrame);
        EXPECT_NEAR(HeadRotation(*widget), step.head, 0.01f) << step.what;
        // The turn's own state and the rotation put on the bone have to agree. The state may be
        // negative, hence the wrapping.
        EXPECT_NEAR(Wrapped(Elsin(*widget)->HeadTurn().current), step.head, 0.01f) << step.what;
    }

    struct Straightener {
        const char* what;
        void (*apply)(WyrElsinWidget&);
        const char* playing;
    };
    const std::vector<Straightener> straighteners = {
        {"inactive", [](WyrElsinWidget& w) { w.SetMood(WyrElsinWidget::kInactive); }, "et_inactive"},
        {"casting", [](WyrElsinWidget& w) { w.SetMood(WyrElsinWidget::kCasting); }, "et_casting"},
        {"an action without tracking", [](WyrElsinWidget& w) { w.PlayAction("nohint", false); }, "et_nohint"},
    };
    for (const Straightener& s : straighteners) {
        widget->SetMood(WyrElsinWidget::kIdle);
        PointAt({0.4f, 0.6f});
        // Six frames are enough from wherever the head stands. The longest way is from the 10 left
        // by the steps above to -15: 4, -2, -8, and then the last 7 at once, four frames in all.
        TickFrames(*widget, 6);
        ASSERT_NEAR(HeadRotation(*widget), 345.0f, 0.01f) << s.what;
        s.apply(*widget);
        EXPECT_EQ(Playing(*widget), s.playing) << s.what;
        EXPECT_FALSE(Elsin(*widget)->IsHeadTracking()) << s.what;
        // Compared exactly and before any tick: the head is set straight at once and does not turn
        // back at 6 degrees a frame.
        EXPECT_EQ(HeadRotation(*widget), 0.0f) << s.what;
        EXPECT_EQ(Elsin(*widget)->HeadTurn().current, 0.0f) << s.what;
        // The pointer is still to the left, so a head that was still tracking would show 354 after
        // this tick.
        widget->Tick(kFrame);
        EXPECT_EQ(HeadRotation(*widget), 0.0f) << s.what << ": it stays straight";
    }
    // The same action that just straightened the head now turns it, so tracking depends on the
    // argument and not on the action's name.
    widget->PlayAction("nohint", true);
    widget->Tick(kFrame);
    EXPECT_NEAR(HeadRotation(*widget), 354.0f, 0.01f) << "an action played with tracking follows the pointer";

    widget->SetKind("et_plain");
    ASSERT_NE(Elsin(*widget), nullptr);
    EXPECT_TRUE(Elsin(*widget)->IsHeadTracking());
    // The pointer is still to the left and tracking is on, so only the missing bone keeps the turn
    // at 0.
    for (int frame = 0; frame < 5; ++frame)
        widget->Tick(kFrame);
    EXPECT_EQ(Elsin(*widget)->HeadTurn().current, 0.0f) << "without the head bone it idles untracked";
    EXPECT_EQ(Playing(*widget), "et_plain");
}

// The display's own screen: the companion widget under the hint button.
TEST_F(WyrCompanionTest, MoodsFollowTheHintAndTheEndOfEachActionAndStandWhileTheDisplaysTimeDoes)
{
    ui::UIWidget root;
    root.Init(WyrGameUI::kScreenPanel, math::Vec2(), math::Vec2(1.0f, 1.0f));
    auto* hint = new ui::UIWidget();
    hint->Init(WyrGameUI::kHintButton, math::Vec2(0.0f, 0.85f), math::Vec2(0.05f, 0.1f));
    root.AddChild(hint);
    // The effect's visibility is expected to follow the companion: hidden while the profile has
    // none, shown again once one is set.
    auto* catFx = new ui::UIVideoWidget();
    catFx->Init("HintCat_fx", math::Vec2(), math::Vec2(0.05f, 0.1f));
    hint->AddChild(catFx);
    auto hud = std::make_unique<WyrGameUI>();
    hud->BindScreen(&root);
    hud->OnEnter();
    EXPECT_FALSE(catFx->IsVisible()) << "no companion, no hint effect";
    WyrElsinWidget* widget = WyrGameUI::GetElsinWidget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->GetParent(), hint) << "no \"HintElsin\": under the hint button";
    EXPECT_EQ(widget->GetName(), WyrElsinWidget::kWidgetName);
    EXPECT_EQ(widget->GetSize().y, hint->GetSize().y);
    EXPECT_EQ(widget->GetPet(), nullptr) << "a new profile has no companion";
    // Asserted because the mood after an action depends on it: the casting below can end in idle
    // only with the hint ready.
    ASSERT_TRUE(hud->IsHintReady());

    widget->SetKind("et");
    ASSERT_NE(widget->GetPet(), nullptr) << log_.All();
    EXPECT_EQ(Playing(*widget), "et_idle");
    widget->SetMood(WyrElsinWidget::kCasting);
    EXPECT_EQ(Playing(*widget), "et_casting");
    // Twelve ticks are 0.4 seconds, past the third of a second the rig lasts, so the action has
    // ended and the next mood has been chosen.
    TickFrames(*widget, 12); // the action is ten frames long
    EXPECT_EQ(widget->GetMood(), WyrElsinWidget::kIdle) << "the hint is ready and the companion enabled";
    EXPECT_EQ(Playing(*widget), "et_idle");

    // Loads the companion again from the profile, where SetKind("et") stored it, this time
    // disabled. The hint is still ready, so the inactive mood comes from the flag alone.
    widget->LoadFromSave(false);
    EXPECT_EQ(widget->GetMood(), WyrElsinWidget::kInactive) << "disabled, it starts inactive";
    widget->SetMood(WyrElsinWidget::kCasting);
    TickFrames(*widget, 12); // the action is ten frames long
    EXPECT_EQ(widget->GetMood(), WyrElsinWidget::kInactive) << "disabled: back to inactive";
    EXPECT_EQ(Playing(*widget), "et_inactive");

    // The story's actions, as an action text runs them.
    auto run = [](const std::string& text) {
        // The caller owns the actions created and deletes them. Each has to be finished as soon as
        // it starts, since nothing here updates it afterwards.
        for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet(text, nullptr, nullptr)) {
            action->Start();
            EXPECT_TRUE(action->IsFinished()) << text;
            delete action;
        }
    };
    run("SET_ELSIN[none]");
    EXPECT_EQ(widget->GetPet(), nullptr);
    EXPECT_FALSE(catFx->IsVisible()) << "the companion gone, its hint effect with it";
    run("SET_ELSIN[et]");
    ASSERT_NE(widget->GetPet(), nullptr);
    EXPECT_TRUE(catFx->IsVisible()) << "a companion again, its hint effect shows";
    EXPECT_EQ(Saved(), "et");
    // The flag given to LoadFromSave outlives the companion: removing it and choosing a new one
    // does not enable it.
    EXPECT_EQ(widget->GetMood(), WyrElsinWidget::kInactive) << "still disabled";
    // Idle turns head tracking on, so the check below shows that the story's action turned it off.
    widget->SetMood(WyrElsinWidget::kIdle);
    run("ELSIN_ACTION[nohint]");
    EXPECT_EQ(Playing(*widget), "et_nohint");
    EXPECT_FALSE(Elsin(*widget)->IsHeadTracking()) << "the story's actions play with the head straight";
    run("SET_ELSIN");
    run("ELSIN_ACTION");
    EXPECT_EQ(log_.Count("requires Var1 to be set!!", util::MSG_BADDATA), 2) << log_.All();
    EXPECT_NE(widget->GetPet(), nullptr) << "a row without Var1 changes nothing";

    hud->Update(0.0f);
    EXPECT_TRUE(widget->frozen) << "the display's time stands";
    // The action has only just been started and lasts a third of a second, so the 0.1 ticked after
    // the thaw cannot run past its end and the time has to grow.
    const float time = widget->GetPet()->body.GetTime();
    widget->Tick(0.1f);
    EXPECT_EQ(widget->GetPet()->body.GetTime(), time);
    hud->Update(kFrame);
    EXPECT_FALSE(widget->frozen);
    widget->Tick(0.1f);
    EXPECT_GT(widget->GetPet()->body.GetTime(), time);
    hud.reset();
}

TEST_F(WyrCompanionTest, TheProfileKeepsItsCompanionNoneAndAnUnknownRecordGiveNoneAndTheSaveReadsBack)
{
    auto widget = std::make_unique<WyrElsinWidget>();
    EXPECT_EQ(WyrElsinWidget::Get(), widget.get());
    widget->LoadFromSave(true);
    EXPECT_EQ(widget->GetPet(), nullptr) << "no entry: no companion";

    widget->SetKind("et");
    EXPECT_NE(widget->GetPet(), nullptr);
    EXPECT_EQ(Saved(), "et");

    // Upper case here and lower case elsewhere: the word means no companion in either spelling,
    // while the profile keeps the spelling given.
    widget->SetKind("NONE");
    EXPECT_EQ(widget->GetPet(), nullptr);
    EXPECT_EQ(Saved(), "NONE") << "stored as given";

    widget->SetKind("ghost");
    EXPECT_EQ(widget->GetPet(), nullptr);
    EXPECT_EQ(Saved(), "ghost") << "the name is kept although nothing has it";
    EXPECT_EQ(log_.Count("\"ghost\"", util::MSG_BADDATA), 1) << log_.All();

    // The story choosing the companion before the play screen has bound
    // its widget: the choice waits in the profile.
    widget.reset();
    // With no widget alive the action can only write the profile. The widget made next finds the
    // choice through LoadFromSave.
    for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet("SET_ELSIN[et]", nullptr, nullptr)) {
        action->Start();
        delete action;
    }
    EXPECT_EQ(Saved(), "et");
    widget = std::make_unique<WyrElsinWidget>();
    widget->LoadFromSave(true);
    EXPECT_NE(widget->GetPet(), nullptr);

    // Saved and read back by the next run.
    for (const char* kind : {"et", "none"}) {
        widget->SetKind(kind);
        ASSERT_TRUE(store_->Save()) << log_.All();
        widget.reset();
        EXPECT_EQ(WyrElsinWidget::Get(), nullptr) << "the widget going clears the global one";
        store_.reset();
        // The old store is released first, because assigning directly would construct the new one
        // while the old one still existed. The profile is selected but not added again, so it has
        // to come from the file.
        store_ = std::make_unique<Store>(dir_.Path());
        store_->SelectProfile(0);
        EXPECT_EQ(Saved(), kind);
        widget = std::make_unique<WyrElsinWidget>();
        widget->LoadFromSave(true);
        EXPECT_EQ(widget->GetPet() != nullptr, std::string(kind) == "et") << kind;
        if (widget->GetPet()) {
            EXPECT_EQ(widget->GetMood(), WyrElsinWidget::kIdle);
        }
    }
}

} // namespace
