// Page turns of the journal's story tab on the engine's page-turn effect,
// frame by frame on the program's clock: clicks during a turn queue and
// each queued turn is hurried while more wait, a close waits for the turn
// and a second one hurries it, nothing turns past the last entry, the
// style falls back to the default kind, a turn sounds the page sound (and
// a click that turns nothing sounds nothing), turns last one second
// without the named constant (a bad one is kept in range), and a flip made
// at each show goes at each hide.
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_data.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/bass_audio.h"
#include "engine/util/log.h"
#include "engine/vfx/book/vfx_book.h"
#include "hom/journal/hom_journal_flip.h"
#include "hom/journal/hom_journal_flip_tab.h"
#include "platform/bass/bass.h"
#include "tests/hom/journal/screen/screen_kit.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_dir.h"

namespace jscreen {
namespace {

// Looks up the tab and its effect anew at each call, so a test can close, destroy or reopen the
// screen without keeping a pointer to a flip that has gone.
class JournalFlipTest : public ScreenTest {
protected:
    // The kit's screen puts the flip tab first when the policy's flipTab is on. With another kind
    // of tab in that place the cast gives null.
    hom::HOMJournalStoryTabFlipUI* Tab()
    {
        return dynamic_cast<hom::HOMJournalStoryTabFlipUI*>(Screen().GetTabs().at(0));
    }
    vfx::VFXBook* Book()
    {
        // The swipe, sweep and fade kinds derive from the book flip, so the cast takes them too.
        // It gives null while the tab has no flip, as after a hide when flips are made at each
        // show.
        auto* flip = dynamic_cast<hom::HOMJournalBookFlip*>(Tab()->GetFlip());
        return flip ? flip->GetEffect() : nullptr;
    }
    // The entry on show, counted among the revealed ones.
    int32_t Entry()
    {
        int32_t current = 0;
        int32_t total = 0;
        Journal().GetPageNumbers(current, total);
        return current;
    }
};

TEST_F(JournalFlipTest, ClicksDuringATurnFollowOneAtATimeEachHurriedWhileMoreWait)
{
    Journal().AddEntry("six", "", true);
    OpenScreen();
    ASSERT_NE(Book(), nullptr);
    EXPECT_FLOAT_EQ(Tab()->GetTurnTime(), 1.0f) << "no PAGE_FLIP_TIME among the named constants";

    Click("right_arrow");
    ASSERT_TRUE(Book()->running);
    EXPECT_FALSE(Book()->hurry);
    EXPECT_EQ(Entry(), 2) << "the page turns at once; the effect shows it";
    // One turn runs and three wait, which should show entries 3, 4 and 5 in that order.
    for (int i = 0; i < 3; ++i)
        Click("right_arrow");
    EXPECT_TRUE(Book()->hurry) << "the running turn hurries";
    EXPECT_EQ(Tab()->GetQueue().size(), 3u);
    EXPECT_EQ(Entry(), 2) << "queued, not turned";

    // Frame by frame: each new turn, whether it was hurried as it began,
    // and the frames the last one took.
    struct Turn {
        int32_t entry;
        bool hurried;
    };
    std::vector<Turn> turns;
    // The turn of the first click already runs, so it starts as true and that turn is not counted
    // among the three queued ones.
    bool wasRunning = true;
    int lastFrames = 0;
    // The queue is checked as well as the effect, because the effect can be at rest for a frame
    // between two turns. The limit of 600 frames makes a turn that never ends fail the count below
    // instead of hanging the test.
    for (int frame = 0; frame < 600 && (Book()->running || !Tab()->GetQueue().empty()); ++frame) {
        Frame();
        // A turn is counted when the effect goes from rest to running between two frames. Entry
        // and hurry are taken in that same frame, before a later turn can change them.
        if (Book()->running && !wasRunning)
            turns.push_back({Entry(), Book()->hurry});
        wasRunning = Book()->running;
        // Counts the frames of the third turn alone, the one it begins in included.
        if (turns.size() == 3 && Book()->running)
            ++lastFrames;
    }
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_EQ(turns[0].entry, 3);
    EXPECT_TRUE(turns[0].hurried) << "two more wait";
    EXPECT_EQ(turns[1].entry, 4);
    EXPECT_TRUE(turns[1].hurried) << "one more waits";
    EXPECT_EQ(turns[2].entry, 5);
    EXPECT_FALSE(turns[2].hurried) << "the last one runs at normal speed";
    EXPECT_GE(lastFrames, 20) << "about a second of frames, less what the speed of the hurried one carried over";
    EXPECT_FLOAT_EQ(Book()->speed, 1.0f);
    EXPECT_FALSE(Tab()->IsBusy());
}

TEST_F(JournalFlipTest, ACloseDuringATurnWaitsForItsEndAndASecondOneHurriesIt)
{
    Journal().AddEntry("six", "", true);
    OpenScreen();
    Click("right_arrow");
    Frame();
    // The first close is only noted: the turn keeps its normal speed and the screen stays up.
    Click("close_btn");
    EXPECT_TRUE(Tab()->IsClosePending());
    EXPECT_FALSE(Book()->hurry);
    Frame();
    EXPECT_TRUE(Shown()) << "the turn runs on";
    Click("close_btn");
    EXPECT_TRUE(Book()->hurry);
    // The end of the turn and the hiding of the panel are waited for separately, since the close
    // starts only after the turn.
    ASSERT_TRUE(FramesUntil([&] { return !Book()->running; }));
    EXPECT_TRUE(FramesUntil([&] { return !Shown(); }, 30));
    EXPECT_FALSE(Tab()->IsClosePending());
}

TEST_F(JournalFlipTest, NothingTurnsPastTheLastEntry)
{
    // Six entries exist but two are revealed, so the limit under test is the last revealed entry
    // and not the end of the page.
    Journal().AddEntry("six", "1-2", true);
    OpenScreen();
    Click("right_arrow");
    // The turn has to be over first: a click during it would be queued, and the refusal at the
    // last entry would not be seen.
    ASSERT_TRUE(FramesUntil([&] { return !Book()->running; }));
    ASSERT_EQ(Entry(), 2);
    Click("right_arrow");
    EXPECT_FALSE(Book()->running);
    EXPECT_TRUE(Tab()->GetQueue().empty());
    EXPECT_EQ(Entry(), 2);
    // A turn back still works, so the refused click has left nothing behind that blocks the tab.
    Click("left_arrow");
    EXPECT_TRUE(Book()->running);
    EXPECT_FALSE(Book()->direction) << "backward";
    EXPECT_EQ(Entry(), 1);
}

// The page sound on the program's audio layer, heard on the sound library's
// capture device, its file in a program folder of its own.
class JournalFlipSoundTest : public JournalFlipTest {
protected:
    class Sounds : public audio::AudioData {
    public:
        int32_t GetMusicCount() const override { return 0; }
        int32_t GetStingCount() const override { return 0; }
        int32_t GetSoundCount() const override { return 1; }
        int32_t GetLoopCount() const override { return 0; }
        std::string GetMusicName(int32_t) const override { return {}; }
        std::string GetStingName(int32_t) const override { return {}; }
        // Has to match the name of the file that SetUp writes, which has no extension.
        std::string GetSoundName(int32_t) const override { return "journal_page_flip"; }
        std::string GetLoopName(int32_t) const override { return {}; }
    };

    // The file and the capture device are in place before the audio manager starts, so that it
    // starts on that device.
    void SetUp() override
    {
        testkit::Tone tone;
        tone.seconds = 0.1;
        ASSERT_TRUE(soundDir_.WriteFile("journal_page_flip", testkit::SineWav(tone)));
        bass::SetCaptureDefault(true);
        ASSERT_TRUE(audio::AudioManager::Get().Init(new Sounds, true, false));
    }
    // Goes from the top layer down: the manager first, then the device, and last the capture
    // setting, which would otherwise stay on for later tests.
    void TearDown() override
    {
        audio::AudioManager::Get().Clear();
        audio::BassAudio::Get().Shutdown();
        bass::SetCaptureDefault(false);
    }
    // A frame of the program with its audio, and the loudest sample of the
    // frame's mix.
    float HeardFrame()
    {
        // The order matters: the frame may start a sound, the audio tick follows it, and only then
        // is the same length of time mixed, at 44100 samples a second.
        Frame();
        audio::AudioManager::Get().Tick(kFrame);
        EXPECT_TRUE(bass::CaptureRender(static_cast<uint32_t>(kFrame * 44100)));
        return testkit::Peak(bass::CaptureTake(), 0);
    }

    // Declared before the working folder, which is built from its path. Members are destroyed in
    // reverse order, so the folder object goes before the directory it points to.
    testkit::TempDir soundDir_;
    testkit::WorkingFolder folder_{soundDir_.Path()};
};

TEST_F(JournalFlipSoundTest, ATurnSoundsThePageAndAClickThatTurnsNothingIsSilent)
{
    Journal().AddEntry("six", "1-2", true);
    OpenScreen();
    Click("right_arrow");
    EXPECT_GT(HeardFrame(), 0.05f);
    ASSERT_TRUE(FramesUntil([&] { return !Book()->running; }));
    // Frame() does not tick or render audio, so the 0.1 second tone has hardly advanced while the
    // turn ran. These frames play out the rest, and the silence checked next makes the later zeros
    // meaningful.
    for (int i = 0; i < 10; ++i)
        HeardFrame();
    ASSERT_EQ(HeardFrame(), 0.0f) << "the sound is over";

    Click("right_arrow");
    EXPECT_EQ(Entry(), 2) << "the last revealed entry";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(HeardFrame(), 0.0f) << "frame " << i;
}

TEST_F(JournalFlipTest, StylesMakeTheirKindsAndAnUnknownStyleTheDefaultOne)
{
    hom::JournalPageFlipFactory& factory = hom::GetJournalPageFlipFactory();
    struct Row {
        const char* style;
        const char* kind;
        // Only the swipe kind hands the effect the opposite direction, so a forward turn reaches
        // it as false.
        bool forwardPassed; // the direction the effect gets for a forward turn
    };
    const Row rows[] = {
        {"default", typeid(hom::HOMJournalBookFlip).name(), true},
        {"book", typeid(hom::HOMJournalBookFlip).name(), true},
        {"swipe", typeid(hom::HOMJournalBookSwipe).name(), false},
        {"sweep", typeid(hom::HOMJournalBookSweep).name(), true},
        {"fade", typeid(hom::HOMJournalBookFade).name(), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        std::unique_ptr<hom::HOMJournalPageFlip> flip(factory.Create(row.style, nullptr));
        ASSERT_NE(flip, nullptr);
        // Compares the exact type. A dynamic_cast to the book flip would accept the derived kinds
        // as well.
        EXPECT_STREQ(typeid(*flip).name(), row.kind);
        EXPECT_FALSE(flip->Start(true, 1.0f)) << "no effect before Init";
        flip->Init();
        ASSERT_TRUE(flip->Start(true, 1.0f));
        EXPECT_TRUE(flip->IsFlipping());
        EXPECT_EQ(static_cast<hom::HOMJournalBookFlip&>(*flip).GetEffect()->direction, row.forwardPassed);
    }
    // The factory itself gives null for an unknown style; falling back to the default kind is the
    // tab's work, checked below.
    EXPECT_EQ(factory.Create("curl", nullptr), nullptr);

    // Set before the screen opens, because the tab asks for the style when it makes its flip.
    policy_.flipStyle = "curl";
    OpenScreen();
    EXPECT_NE(dynamic_cast<hom::HOMJournalBookFlip*>(Tab()->GetFlip()), nullptr) << "the default kind";
    EXPECT_STREQ(typeid(*Tab()->GetFlip()).name(), typeid(hom::HOMJournalBookFlip).name());
}

TEST_F(JournalFlipTest, ATurnTimeFromDataIsKeptToWhatAPlayerCanWaitFor)
{
    using Tab = hom::HOMJournalStoryTabFlipUI;
    struct Row {
        float given;
        float taken;
        bool logged;
    };
    // A value exactly on a limit is taken without a message, while one beyond it is moved to the
    // limit and logged once. NaN compares false with both limits, so it becomes the default of 1
    // second and not a limit.
    const Row rows[] = {
        {0.4f, 0.4f, false},
        {Tab::kMaxTurnTime, Tab::kMaxTurnTime, false},
        {0.0f, Tab::kMinTurnTime, true},
        {-3.0f, Tab::kMinTurnTime, true},
        {1e9f, Tab::kMaxTurnTime, true},
        {std::nanf(""), 1.0f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.given);
        // Cleared for each row, so the count covers one call and not the rows before it.
        log_.Clear();
        EXPECT_FLOAT_EQ(Tab::BoundTurnTime(row.given), row.taken);
        EXPECT_EQ(log_.Count("infos/constants.lua: PAGE_FLIP_TIME", util::MSG_BADDATA), row.logged ? 1 : 0)
            << log_.All();
    }
}

TEST_F(JournalFlipTest, AFlipMadeAtEachShowGoesAtEachHide)
{
    policy_.flipOnShow = true;
    Journal().AddEntry("six", "", true);
    // Makes the screen and binds its widgets without opening it, which separates binding from
    // showing.
    Screen();
    EXPECT_EQ(Tab()->GetFlip(), nullptr) << "not made when the tab binds its widgets";
    OpenScreen();
    const hom::HOMJournalPageFlip* first = Tab()->GetFlip();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->GetSize().x, Widget("flip_bg")->GetSize().x);
    EXPECT_FLOAT_EQ(first->GetSize().y, Widget("flip_bg")->GetSize().y);
    Screen().Close();
    // Checked before any frame runs: the flip goes with the call to Close, not once the panel has
    // finished hiding.
    EXPECT_EQ(Tab()->GetFlip(), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return !Shown(); }, 30));
    OpenScreen();
    EXPECT_NE(Tab()->GetFlip(), nullptr);
    Click("right_arrow");
    EXPECT_TRUE(Tab()->IsBusy());
}

TEST_F(JournalFlipTest, TheHelperWidgetDrawsTheTurnAtItsPlaceAndOutlivesTheScreen)
{
    OpenScreen();
    ui::UIWidget* panel = Screen().GetPanel();
    std::vector<ui::UIWidget*> children;
    panel->GetChildren(children, false);
    ASSERT_FALSE(children.empty());
    EXPECT_EQ(children.back()->GetName(), hom::HOMJournalUIHelper::kName) << "appended: drawn last";

    // A screen made again takes the helper over instead of adding another.
    Screen().Close();
    ASSERT_TRUE(FramesUntil([&] { return !Shown(); }, 30));
    // Removes the screen but not its panel, so the panel pointer taken above stays usable and the
    // helper is still among the panel's children.
    hom::HOMJournalUI::Destroy();
    auto* helper = dynamic_cast<hom::HOMJournalUIHelper*>(panel->FindChild(hom::HOMJournalUIHelper::kName));
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->owner, nullptr);
    EXPECT_FALSE(helper->Render(true)) << "without an owner it draws nothing";
    Screen();
    // The new screen's tab finds the helper by its name and makes itself the owner, so drawing
    // works again.
    EXPECT_EQ(helper->owner, Tab());
    children.clear();
    panel->GetChildren(children, false);
    int helpers = 0;
    for (const ui::UIWidget* child : children)
        helpers += child->GetName() == hom::HOMJournalUIHelper::kName;
    EXPECT_EQ(helpers, 1);
}

} // namespace
} // namespace jscreen
