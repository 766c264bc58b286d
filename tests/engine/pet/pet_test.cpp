// The companion creature on the tests' biped: inert without its row, the
// animation that ends looping, handed to the callback or chained (NextAnim,
// a follow-up, then the action's NextAction or "default"), actions of
// unknown names and kinds, the finished action's callback, one piece of
// clothing per category and off again by a click, the needs within their
// bounds, and the class registry.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/render/fonts/font_manager.h"
#include "engine/render/image.h"
#include "tests/engine/pet/pet_kit.h"
#include "tests/support/fixed_font.h"

namespace {

using pettest::PlayToTheEnd;
using pettest::MakePet;
using pettest::PetTest;
using pettest::Playing;
using pettest::PictureOn;
using pettest::TestPet;

// The name of the current action's row; "" without one.
std::string ActionName(const pet::Pet& creature)
{
    // There are two ways to get "": no current action, or an action started under an unknown name,
    // which exists but has a null info. Tests that must tell them apart check GetAction() as well.
    const pet::PetAction* action = creature.GetAction();
    return action && action->info ? action->info->Name : std::string();
}

TEST_F(PetTest, WithoutItsRowACreatureIsInert)
{
    // A null row is a permitted state, not an error: each call below must return normally and
    // leave the creature without action, needs or pictures.
    pet::Pet inert(nullptr);
    inert.SetMode(0);
    inert.StartAction("play", nullptr, 0, false);
    EXPECT_EQ(inert.GetAction(), nullptr);
    EXPECT_TRUE(inert.IsInitialised());
    for (int32_t need = 0; need < pet::Pet::kNeedCount; ++need)
        EXPECT_EQ(inert.GetNeed(need), 0.0f);

    // The body is given an animation directly, past the creature. Otherwise its time would stay at
    // 0 for want of anything to play, and the check after Update would prove nothing.
    inert.body.SetAnimation("pt_sit", true);
    inert.ReloadImages();
    EXPECT_EQ(PictureOn(inert, "Body"), "") << "no pictures are loaded";
    inert.Update(0.1f);
    EXPECT_EQ(inert.body.GetTime(), 0.0f) << "the body does not advance";
    // Earlier records are dropped, so the empty list at the end speaks for Render and
    // RenderDebugInfo alone.
    graphics_.ClearRecords();
    inert.Render({0.0f, 0.0f}, 1.0f);
    inert.RenderDebugInfo({0.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(graphics_.draws.empty());
}

TEST_F(PetTest, StartedItSitsInItsFurWithTheNeedsOfItsRow)
{
    const auto creature = MakePet();
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(ActionName(*creature), "default");
    EXPECT_EQ(Playing(*creature), "pt_sit");
    EXPECT_EQ(PictureOn(*creature, "Body"), "pt_body_red.png") << "the part category's suffix";
    EXPECT_EQ(PictureOn(*creature, "Head"), "pt_head_red.png");
    EXPECT_NE(creature->GetMenu(), nullptr);
    // The needs run from 0 to 1000. The row supplies two values in between, one at the bottom and
    // one at the top, which lets the later tests see both proportional changes and the limits.
    const float expected[] = {100.0f, 200.0f, 0.0f, 1000.0f};
    for (int32_t need = 0; need < pet::Pet::kNeedCount; ++need)
        EXPECT_EQ(creature->GetNeed(need), expected[need]) << need;
}

TEST_F(PetTest, WithoutACallbackAnEndingAnimationLoops)
{
    const auto creature = MakePet();
    // "feed" is chosen because its set "eat" has a follower. Staying on pt_eat therefore shows
    // that without a callback no chaining takes place, not that there was nothing to chain to.
    creature->StartAction("feed", nullptr, 0, false);
    const pet::PetAction* feeding = creature->GetAction();
    for (int loop = 0; loop < 3; ++loop)
        ASSERT_TRUE(PlayToTheEnd(*creature));
    EXPECT_EQ(Playing(*creature), "pt_eat");
    // Comparing the pointer shows that the same action object goes on through all three loops and
    // is not started afresh.
    EXPECT_EQ(creature->GetAction(), feeding);
    EXPECT_FALSE(feeding->IsFinished());
    EXPECT_EQ(creature->GetPendingAction(), "");
}

// Stands in for the owner of a creature. The callback is a plain function with a void pointer, so
// the static Answer gets back to its log through that pointer. Its result decides who handles the
// ended animation: true keeps the creature from chaining, false lets it go on.
struct CallbackLog {
    static bool Answer(std::string actionName, void* data)
    {
        auto* log = static_cast<CallbackLog*>(data);
        log->names.push_back(std::move(actionName));
        return log->takesCharge;
    }
    std::vector<std::string> names;
    bool takesCharge = false;
};

TEST_F(PetTest, ACallbackThatTakesChargeSuppressesTheChaining)
{
    const auto creature = MakePet();
    CallbackLog log;
    log.takesCharge = true;
    creature->SetAnimationCallback(&CallbackLog::Answer, &log);
    creature->StartAction("feed", nullptr, 0, false);
    const pet::PetAction* feeding = creature->GetAction();
    // A short step that does not reach the end of the animation, to show that the callback is not
    // asked on each update.
    creature->Update(0.1f);
    EXPECT_TRUE(log.names.empty()) << "only an ending animation asks";
    ASSERT_TRUE(PlayToTheEnd(*creature));
    // One end gives one call, and the argument is the name of the action, "feed", not that of the
    // set "eat" which ended.
    EXPECT_EQ(log.names, std::vector<std::string>{"feed"});
    EXPECT_EQ(Playing(*creature), "pt_eat") << "no follow-up";
    EXPECT_EQ(creature->GetAction(), feeding);
    EXPECT_FALSE(feeding->IsFinished());
}

// What follows an ending animation when the callback leaves the choice:
// the row's NextAnim, else a row that names its set in PrevAnim, else the
// action finishes and its NextAction (or "default") starts at once.
TEST_F(PetTest, AnEndingAnimationChainsToNextAnimThenAFollowerThenTheNextAction)
{
    // One case starts an action on a fresh creature, lets that many animations end, and then
    // compares the action, the set and the animation on the body.
    struct Case {
        const char* action;
        int ends;
        const char* actionAfter;
        const char* setAfter;
        const char* animAfter;
    };
    const Case cases[] = {
        {"play", 1, "play", "default", "pt_sit"},     // happy -> NextAnim default
        {"feed", 1, "feed", "after_eat", "pt_wag"},   // eat -> follower with PrevAnim eat
        {"feed", 2, "nap_time", "nap", "pt_nap"},     // after_eat -> none: NextAction
        {"nap_time", 1, "default", "default", "pt_sit"}, // no NextAction: "default"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " after " + std::to_string(c.ends));
        const auto creature = MakePet();
        CallbackLog log;
        // takesCharge stays false here. The callback must still be set, because without one the
        // animation would simply loop and none of these chains would begin.
        creature->SetAnimationCallback(&CallbackLog::Answer, &log);
        creature->StartAction(c.action, nullptr, 0, false);
        const pet::PetAction* first = creature->GetAction();
        for (int i = 0; i < c.ends; ++i)
            ASSERT_TRUE(PlayToTheEnd(*creature));
        EXPECT_EQ(ActionName(*creature), c.actionAfter);
        ASSERT_NE(creature->GetAnimation(), nullptr);
        EXPECT_EQ(creature->GetAnimation()->Name, c.setAfter);
        EXPECT_EQ(Playing(*creature), c.animAfter);
        // The next action has already started within the update that ended the last one, so no
        // name is left waiting.
        EXPECT_EQ(creature->GetPendingAction(), "");
        // Chaining inside an action keeps its object, and only a hand-over to the next action
        // replaces it. After one end "feed" is still the first object, after two it is nap_time's.
        EXPECT_EQ(creature->GetAction() == first, std::string(c.actionAfter) == c.action);
        // The callback is asked once for each end, including the one at which the action finishes:
        // two ends of "feed" give two names.
        EXPECT_EQ(log.names.size(), static_cast<size_t>(c.ends));
    }
}

TEST_F(PetTest, AnActionOfAnUnknownNameOrKindRunsAsADefaultAction)
{
    const auto creature = MakePet();
    CallbackLog log;
    creature->SetAnimationCallback(&CallbackLog::Answer, &log);

    creature->StartAction("odd_kind", nullptr, 0, false);
    ASSERT_NE(creature->GetAction(), nullptr);
    // typeid compares the exact class. A dynamic_cast would also accept a class derived from
    // PetAction and could not show that the default kind was made.
    EXPECT_EQ(typeid(*creature->GetAction()), typeid(pet::PetAction)) << "an unknown Type makes a default action";
    EXPECT_EQ(Playing(*creature), "pt_wag");

    creature->StartAction("no_such_action", nullptr, 0, false);
    const pet::PetAction* unknown = creature->GetAction();
    ASSERT_NE(unknown, nullptr);
    // The action object exists even though no row was found, so code that uses GetAction() has to
    // check info separately.
    EXPECT_EQ(unknown->info, nullptr);
    EXPECT_EQ(typeid(*unknown), typeid(pet::PetAction));
    EXPECT_EQ(Playing(*creature), "pt_wag") << "its start changes nothing";
    EXPECT_EQ(creature->GetNeed(pet::Pet::kHappy), 100.0f);

    // The animation still playing belongs to the set "happy" of the previous action, and its
    // NextAnim leads to "default". The nameless action stays current through this first end.
    ASSERT_TRUE(PlayToTheEnd(*creature)); // happy -> default
    // The set "default" leads nowhere, so the action finishes. Without a row it has no NextAction
    // to offer, and the action "default" takes over.
    ASSERT_TRUE(PlayToTheEnd(*creature)); // default ends: the action hands over
    EXPECT_EQ(log.names, (std::vector<std::string>{"", ""})) << "an action without a row has no name";
    EXPECT_EQ(ActionName(*creature), "default");
    EXPECT_EQ(Playing(*creature), "pt_sit");
}

// This callback receives only the row and an integer, with no pointer to an object, so its calls
// are kept in a static list. That list outlives a test, which is why the test using it clears it
// before and after.
struct FinishedLog {
    static void Heard(const pet::PetActionInfo* info, int32_t data)
    {
        calls.push_back((info ? info->Name : std::string()) + ":" + std::to_string(data));
    }
    static inline std::vector<std::string> calls;
};

TEST_F(PetTest, AFinishedActionThatStaysCurrentIsReportedOnEveryUpdate)
{
    FinishedLog::calls.clear();
    const auto creature = MakePet();
    creature->StartAction("feed", &FinishedLog::Heard, 7, false);
    // An action still running is not reported; the list has to be empty before the flag is set.
    creature->Update(0.01f);
    EXPECT_TRUE(FinishedLog::calls.empty());
    // The flag is set by hand and not by an ending animation, so nothing starts a next action and
    // the finished one stays current. Whoever listens must expect repeated calls: three updates
    // give three entries, each with the 7 passed to StartAction.
    creature->GetAction()->finished = true;
    for (int i = 0; i < 3; ++i)
        creature->Update(0.01f);
    EXPECT_EQ(FinishedLog::calls, (std::vector<std::string>{"feed:7", "feed:7", "feed:7"}));
    FinishedLog::calls.clear();
}

TEST_F(PetTest, ActionsChangeTheNeedsInProportionWithinTheirBounds)
{
    const auto creature = MakePet();
    creature->StartAction("play", nullptr, 0, false);
    // 100 + 50%, 200 - 25%, 0 stays 0 whatever the factor, 1000 + 100% stops at 1000.
    const float afterPlay[] = {150.0f, 150.0f, 0.0f, 1000.0f};
    for (int32_t need = 0; need < pet::Pet::kNeedCount; ++need)
        EXPECT_EQ(creature->GetNeed(need), afterPlay[need]) << need;
    EXPECT_EQ(creature->keywords, std::vector<std::string>{"played"}) << "AddKeyword is handed over";

    // AddToNeed adds an absolute amount, unlike an action's proportional change. Food at 150 less
    // 500 stops at 0, and Happy at 150 plus 5000 stops at 1000.
    creature->AddToNeed(pet::Pet::kFood, -500.0f);
    creature->AddToNeed(pet::Pet::kHappy, 5000.0f);
    // Comparisons with a NaN are false, so limits alone might let it through, and once stored it
    // would spoil every later sum. The need has to keep its old value.
    creature->AddToNeed(pet::Pet::kLoyal, std::numeric_limits<float>::quiet_NaN());
    // Indexes outside the range from 0 to kNeedCount - 1 are ignored when adding, and reading one
    // gives 0.
    creature->AddToNeed(7, 1.0f);
    creature->AddToNeed(-1, 1.0f);
    EXPECT_EQ(creature->GetNeed(pet::Pet::kFood), 0.0f);
    EXPECT_EQ(creature->GetNeed(pet::Pet::kHappy), 1000.0f);
    EXPECT_EQ(creature->GetNeed(pet::Pet::kLoyal), 0.0f);
    EXPECT_EQ(creature->GetNeed(7), 0.0f);
}

TEST_F(PetTest, OnePieceOfClothingPerCategoryAndOffAgainByToggleOrClick)
{
    const auto creature = MakePet();
    creature->WearClothing("pt_hat_a");
    creature->WearClothing("pt_scarf");
    EXPECT_EQ(PictureOn(*creature, "Hat"), "pt_hat_a.png");
    EXPECT_EQ(PictureOn(*creature, "Neck"), "pt_scarf.png");

    creature->WearClothing("pt_hat_b"); // "HAT": the same category
    // Putting on the second hat removes the first, since categories are compared without regard to
    // case. The name passed to IsWearing ignores case as well.
    EXPECT_FALSE(creature->IsWearing("pt_hat_a"));
    EXPECT_TRUE(creature->IsWearing("PT_HAT_B"));
    EXPECT_TRUE(creature->IsWearing("pt_scarf")) << "no category displaces nothing";
    EXPECT_EQ(PictureOn(*creature, "Hat"), "pt_hat_b.png");
    // WearClothing only puts things on. Taking off by asking again belongs to StartAction, whose
    // last argument turns the toggle on.
    creature->WearClothing("pt_hat_b");
    EXPECT_TRUE(creature->IsWearing("pt_hat_b")) << "worn again, it stays on";
    creature->WearClothing("no_such_hat");
    // The unknown name adds nothing, which leaves pt_hat_b and pt_scarf.
    EXPECT_EQ(creature->GetWorn().Count(), 2u);
    EXPECT_FALSE(creature->IsWearing(""));

    // A toggled wear action takes off what it would put on.
    creature->StartAction("wear_b", nullptr, 0, true);
    EXPECT_FALSE(creature->IsWearing("pt_hat_b"));
    EXPECT_EQ(PictureOn(*creature, "Hat"), "");
    // The same toggle works the other way here: pt_hat_a is not worn, so the action puts it on.
    creature->StartAction("wear_a", nullptr, 0, true);
    EXPECT_TRUE(creature->IsWearing("pt_hat_a"));
    EXPECT_EQ(Playing(*creature), "pt_wag") << "it plays its set as any action";

    // A click on the hat's picture takes the hat off, one beside it not.
    creature->body.position = {0.5f, 0.5f};
    graphics_.ClearRecords();
    creature->Render({0.0f, 0.0f}, 1.0f);
    // The negative start marks "not found". It is replaced only when a draw with the hat's picture
    // turns up, and the assertion after the loop relies on that.
    math::Vec2 hat{-1.0f, -1.0f};
    for (const auto& draw : graphics_.draws)
        if (draw.textures[0] && draw.textures[0]->GetName() == "pt_hat_a.png" && draw.vertices.size() >= 4) {
            hat = {};
            // Adds up the vertices, each scaled from pixels of a 1366 by 768 screen to 0..1 and
            // divided by their number, which gives their mean. For a rectangle with corners at x =
            // 600 and 700 that is 650 / 1366, about 0.476, a point inside the picture to click on.
            for (const ScreenVertex& v : draw.vertices)
                hat += math::Vec2(v.x / 1366.0f, v.y / 768.0f) / static_cast<float>(draw.vertices.size());
        }
    ASSERT_GE(hat.x, 0.0f) << "the hat is drawn";
    creature->RemoveClothingAt({0.1f, 0.1f});
    EXPECT_TRUE(creature->IsWearing("pt_hat_a"));
    creature->RemoveClothingAt(hat);
    EXPECT_FALSE(creature->IsWearing("pt_hat_a"));
    EXPECT_TRUE(creature->IsWearing("pt_scarf"));
}

// The default font, keeping the texts it is asked to draw.
struct TextFont : testkit::FixedFont {
    void DrawText(const std::string& text, const math::Vec2& position, const math::Vec2& box, uint32_t flags,
                  uint32_t colour, uint32_t /*extra*/) override
    {
        // Texts pile up while the other fields keep the last call only, so a list with one entry
        // also proves that the fields belong to that text.
        texts.push_back(text);
        at = position;
        size = box;
        drawFlags = flags;
        drawColour = colour;
    }
    std::vector<std::string> texts;
    math::Vec2 at, size;
    uint32_t drawFlags = 0;
    uint32_t drawColour = 0;
};

TEST_F(PetTest, TheDebugOverlayShowsTheAnimationTheNeedsAndTheClothing)
{
    // The default font is shared by the whole program, so the old one is remembered and put back
    // at the end.
    Font* const before = FontManager::Get().GetDefaultFont();
    auto* font = new TextFont;
    FontManager::Get().Add("pet_debug", font);
    FontManager::Get().SetDefaultFont(font);
    const auto creature = MakePet();
    creature->StartAction("play", nullptr, 0, false);
    creature->WearClothing("pt_scarf");
    creature->position = {0.25f, 0.5f};
    creature->RenderDebugInfo({0.05f, 0.1f}, 2.0f);
    // The overlay is drawn as one text: set, animation and NextAnim, then the four needs times 100
    // (150 shows as 15000), then a line for each piece worn.
    EXPECT_EQ(font->texts, std::vector<std::string>{"happy(pt_wag)->default\n15000\n15000\n0\n100000\npt_scarf\n"});
    // The x agrees with the distance from the given origin times the scale: (0.25 - 0.05) * 2 =
    // 0.4.
    EXPECT_FLOAT_EQ(font->at.x, 0.4f);
    EXPECT_FLOAT_EQ(font->at.y, 1.6f);
    EXPECT_FLOAT_EQ(font->size.x, 1.0f);
    EXPECT_EQ(font->drawFlags, 64u);
    EXPECT_EQ(font->drawColour, 0xFFFFFFFFu);
    // The order matters: the old font becomes the default again before the test font is removed,
    // so the manager never has a removed font as its default.
    FontManager::Get().SetDefaultFont(before);
    FontManager::Get().RemoveFont("pet_debug");
}

TEST_F(PetTest, TheClassRegistryMakesThePetsClassOrNothing)
{
    testkit::LogCapture log;
    // Null has two causes that the log tells apart: a pet without a row is reported as an error,
    // while "stray" has a row but no registered class and is passed over silently.
    EXPECT_EQ(pet::Pet::CreatePet("no_such_pet"), nullptr);
    EXPECT_TRUE(log.Contains("Illegal pet type no_such_pet", util::MSG_ERROR)) << log.All();
    log.Clear();
    EXPECT_EQ(pet::Pet::CreatePet("stray"), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "an unregistered class is no error: " << log.All();

    // The key differs from the one already registered only in case at most, so it counts as taken.
    // This maker would build a plain Pet, which is how the cast to TestPet below reveals which of
    // the two was used.
    pet::Pet::Register("TEST_PET", [](const pet::PetInfo* info) -> pet::Pet* { return new pet::Pet(info); });
    // CreatePet hands a new object to its caller, and the unique_ptr takes over deleting it.
    const std::unique_ptr<pet::Pet> made(pet::Pet::CreatePet("tp"));
    EXPECT_NE(dynamic_cast<TestPet*>(made.get()), nullptr) << "the first class registered under a key stays";
    ASSERT_NE(made->GetInfo(), nullptr);
    EXPECT_EQ(made->GetInfo()->Name, "tp");
    // The registry only constructs the creature: it has its row, but it is not initialised and no
    // action has started.
    EXPECT_FALSE(made->IsInitialised());
    EXPECT_EQ(made->GetAction(), nullptr);
}

} // namespace
