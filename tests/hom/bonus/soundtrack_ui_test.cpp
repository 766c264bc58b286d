// The soundtrack page on the demo's screen, playing on the recording audio
// object through the hidden-object layer's music, frame by frame on a test
// clock: the half-second switch between pieces, the question to turn the
// music on, pause and resume, the slider, locked rows, and the game's music
// given back on close.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_slider.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/bonus/hom_ce_content_data.h"
#include "hom/bonus/hom_ce_purchase_ui.h"
#include "hom/bonus/hom_ce_soundtrack_ui.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/engine/audio/audio_files_fixture.h"
#include "tests/hom/bonus/viewers_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/recording_audio.h"
#include "tests/support/temp_dir.h"

namespace bonustest {
namespace {

using Item = hom::HOMCESoundtrackUI::SoundtrackItem;

// Length in seconds given to a started piece, so a slider value of 0.5 means second 30 in the
// tests below.
constexpr float kPieceSeconds = 60.0f;

// Music that lasts a minute, so that positions inside it can be set.
class MinuteMusic : public testkit::RecordingAudio {
public:
    // Both ways of starting music are overridden, so a piece gets its length however it is
    // started. The base class still does the recording, and its channel number is passed on
    // unchanged.
    uint32_t CrossFadeMusic(const std::string& file, float fadeOut, float fadeIn, float volume, bool loop) override
    {
        return Lengthen(RecordingAudio::CrossFadeMusic(file, fadeOut, fadeIn, volume, loop));
    }
    uint32_t PlayMusic(const std::string& file, float volume, bool loop) override
    {
        return Lengthen(RecordingAudio::PlayMusic(file, volume, loop));
    }
    // The file of the music that plays; "" for none.
    std::string Playing()
    {
        // A missing record and one no longer active both count as silence, so a paused piece gives
        // "" as well.
        const ChannelRecord* record = Find(GetMusicChannel());
        return record && record->active ? record->name : "";
    }
    // Unlike Playing, this does not look at whether the record is active, and it can be null. The
    // tests dereference it only after checking that a piece plays.
    ChannelRecord* Music() { return Find(GetMusicChannel()); }

private:
    // Sets the length if the channel has a record, and hands the channel back either way, so that
    // an override can wrap the base call in one expression.
    uint32_t Lengthen(uint32_t channel)
    {
        if (ChannelRecord* record = Find(channel))
            record->length = kPieceSeconds;
        return channel;
    }
};

// theme, calm and storm are open; dark is locked and for sale.
constexpr const char* kSoundtrackRows = R"(Soundtrack = {
  { Name = "theme", Title = "T_THEME", ImageOff = "off.png", ImageOn = "on.png", ImageLocked = "locked.png" },
  { Name = "calm", Title = "T_CALM", ImageOff = "off.png", ImageOn = "on.png", ImageLocked = "locked.png" },
  { Name = "storm", Title = "T_STORM", ImageOff = "off.png", ImageOn = "on.png", ImageLocked = "locked.png" },
  { Name = "dark", Unlock = "dark_open", Purchase = "dark_bought", Title = "T_DARK", ImageOff = "off.png",
    ImageOn = "on.png", ImageLocked = "locked.png" },
})";

class SoundtrackTest : public ViewersTest {
protected:
    SoundtrackTest()
    {
        // Both script files go into the memory source and into the temporary working folder with
        // the same text, so a reader of either finds the same map. The locked piece "dark" has no
        // entry in it and no music file.
        const char* bank = "SoundBank = {}";
        const char* soundMap = R"(SoundMap = { { Name = "theme", Type = "music" }, { Name = "calm", Type = "music" },
          { Name = "storm", Type = "music" } })";
        files_.Put("sounds/soundbank.lua", bank);
        files_.Put("infos/soundmap.lua", soundMap);
        EXPECT_TRUE(folder_.WriteFile("sounds/soundbank.lua", bank));
        EXPECT_TRUE(folder_.WriteFile("infos/soundmap.lua", soundMap));
        // The pieces only have to exist as files: 100 filler bytes, not playable audio.
        for (const char* music : {"theme", "calm", "storm"})
            EXPECT_TRUE(folder_.WriteFile(std::string("music/") + music + ".ogg", std::string(100, 'x')));
        EXPECT_TRUE(sounds_.Init("infos/soundmap.lua", false, false));
        // The rows must be in the table before Open at the end, which waits for the widget of the
        // fourth one.
        homkit::ReadRows<hom::SoundtrackData>(kSoundtrackRows);
        page_ = Register(new hom::HOMCESoundtrackUI(sounds_));
        Register(new hom::HOMCEPurchaseUI);
        Open();
    }
    // The page goes before the music it plays on.
    ~SoundtrackTest() override
    {
        // The base destructor hides and clears the popups too, but it runs after this class's
        // members are destroyed, sounds_ and audio_ among them. The page was built on sounds_, so
        // it has to be closed and cleared here. The ten frames give the hiding time to run before
        // the container is cleared.
        gameflow::UIPopupManager::Get().HideAll(false, gameflow::FlowCallback());
        for (int i = 0; i < 10; ++i)
            Frame();
        hom::HOMPopupContainer::Get().Clear();
    }

    void Open()
    {
        // Being shown is not enough: clicks look up the row widgets, so this also waits for the
        // last of the four rows, index 3.
        Show(hom::HOMCESoundtrackUI::kName);
        ASSERT_TRUE(FramesUntil([&] { return Shown(page_->GetName()) && page_->list->GetItemWidget(3); }));
    }
    void Close()
    {
        page_->Hide();
        // Waits for the engine's popup and for the page's own flag, so that a following Open
        // starts from a page that is closed on both sides.
        ASSERT_TRUE(FramesUntil([&] { return !Shown(page_->GetName()) && !page_->open; }));
    }
    ui::UIWidget* Row(int32_t index) { return page_->list->GetItemWidget(index); }
    // The cast is unchecked: it relies on the page's list holding nothing but SoundtrackItem
    // entries.
    Item* ItemAt(int32_t index) { return static_cast<Item*>(page_->list->GetItemData(index)); }
    ui::UIWidget* Part(int32_t index, const char* part)
    {
        ui::UIWidget* row = Row(index);
        return row ? row->FindChild(part) : nullptr;
    }
    // Fires the release event straight at the widget without looking at its visibility, so hidden
    // parts can be clicked too. The ASSERT leaves only this helper; the calling test goes on after
    // a missing part.
    void Click(int32_t index, const char* part)
    {
        ui::UIWidget* widget = Part(index, part);
        ASSERT_NE(widget, nullptr) << part;
        widget->FireEvent(ui::kEventLmbRelease);
    }
    void Drag(int32_t index, float value)
    {
        // The cast gives null for a missing part as well as for one that is no slider. The value
        // is set before the event, which carries none itself.
        auto* slider = dynamic_cast<ui::UISliderBase*>(Part(index, "soundtrack_slider"));
        ASSERT_NE(slider, nullptr);
        slider->SetValue(value);
        slider->FireEvent(ui::kEventSliderChange);
    }
    // The searched text stops after the file name, so a start counts whatever its fade times and
    // volume.
    int Starts(const std::string& music) { return audio_.Count("CrossFadeMusic(music/" + music + ".ogg"); }
    // Frames until the switch delay is over.
    void PastTheDelay()
    {
        ASSERT_TRUE(FramesUntil([&] { return page_->switchTimer.IsExpired(); }));
    }

    // The order of these members matters: here_ needs the folder's path, layer_ is built on audio_
    // and sounds_ on layer_. Destruction runs in reverse, so no object outlives the one it was
    // built on.
    testkit::TempDir folder_;
    testkit::WorkingFolder here_{folder_.Path()};
    testkit::TestAudioHost host_;
    MinuteMusic audio_;
    audio::AudioManager layer_{audio_};
    hom::HOMSysOpt policy_;
    hom::HOMAudioManager sounds_{layer_};
    hom::HOMCESoundtrackUI* page_ = nullptr;
};

TEST_F(SoundtrackTest, OfQuickClicksOnlyTheLastPlaysHalfASecondAfterIt)
{
    Click(0, "soundtrack_play");
    EXPECT_EQ(audio_.Playing(), "music/theme.ogg") << "the first click plays at once";
    EXPECT_TRUE(Part(0, "soundtrack_stop")->IsVisible());
    EXPECT_FALSE(Part(0, "soundtrack_play")->IsActive());

    Frame();
    Click(1, "soundtrack_play");
    Frame();
    Click(2, "soundtrack_play");
    Click(2, "soundtrack_play"); // the pending row again
    EXPECT_EQ(page_->pending, ItemAt(2));
    int frames = 0;
    // The bound of 600 frames, 20 seconds, keeps a switch that never comes from hanging the test;
    // the next check then fails instead.
    while (audio_.Playing() == "music/theme.ogg" && frames < 600) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(audio_.Playing(), "music/storm.ogg");
    EXPECT_EQ(Starts("calm"), 0) << "the click in between never played";
    EXPECT_EQ(Starts("storm"), 1);
    // Counted from the last click. With half a second of delay and frames of 1/30 s, the switch
    // may take 15 to 17 frames; 18 frames are 0.6 s and over the limit of about 0.583 s.
    const float waited = static_cast<float>(frames) * kFrame;
    EXPECT_GE(waited, hom::HOMCESoundtrackUI::kSwitchSeconds);
    EXPECT_LT(waited, hom::HOMCESoundtrackUI::kSwitchSeconds + 2.5f * kFrame);
    EXPECT_FALSE(Part(0, "soundtrack_stop")->IsVisible()) << "the first row is reset";
    EXPECT_TRUE(Part(0, "soundtrack_play")->IsActive());

    // The delay has to be over first, or the click might merely be held back by it. The 30 frames
    // after the click are a second, twice the delay, so a late restart would show up.
    PastTheDelay();
    Click(2, "soundtrack_play"); // the current row, nothing pending
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(Starts("storm"), 1);
    EXPECT_EQ(page_->pending, nullptr);
}

TEST_F(SoundtrackTest, WithTheMusicOffThePlayerAsksAndYesTurnsItOnAndPlays)
{
    struct Case {
        const char* answer;
        const char* playing;
        float volume;
    };
    // "No" comes first and must leave the volume at 0 with nothing playing; the same click then
    // asks again, and "Yes" starts the piece at 75.
    for (const Case& c : {Case{"NoWidget", "", 0.0f}, Case{"YesWidget", "music/calm.ogg", 75.0f}}) {
        SCOPED_TRACE(c.answer);
        audio_.SetMusicVolume(0);
        Click(1, "soundtrack_play");
        ASSERT_TRUE(FramesUntil([] { return Shown("Yesno"); }));
        EXPECT_EQ(Child("Yesno", "YesNoText")->GetText(), "Enable_music_txt");
        EXPECT_EQ(audio_.Playing(), "");
        Child("Yesno", c.answer)->FireEvent(ui::kEventLmbRelease);
        ASSERT_TRUE(FramesUntil([] { return !Shown("Yesno"); }));
        EXPECT_EQ(audio_.GetMusicVolume(), c.volume);
        if (c.volume > 0.0f) {
            EXPECT_EQ(store_->GetMusicVolume(), 75.0f) << "the hidden-object store's default";
        }
        EXPECT_EQ(audio_.Playing(), c.playing);
    }
}

TEST_F(SoundtrackTest, APausedPieceContinuesWhereItWasPausedAndTheSliderMovesOnlyWhatPlays)
{
    // Resumed after the switch delay, and within it (then it waits for it).
    for (bool waitFirst : {true, false}) {
        SCOPED_TRACE(waitFirst ? "resumed after the delay" : "resumed within it");
        Click(1, "soundtrack_play");
        ASSERT_EQ(audio_.Playing(), "music/calm.ogg");
        PastTheDelay();
        Drag(1, 0.5f);
        EXPECT_FLOAT_EQ(audio_.Music()->position, 30.0f) << "a drag moves the music that plays";

        // 12.5 differs from the 30 of the first drag and from the 54 that the drag to 0.9 would
        // give, so the position after resuming shows where it came from.
        audio_.Music()->position = 12.5f;
        Click(1, "soundtrack_stop");
        EXPECT_EQ(audio_.Playing(), "");
        EXPECT_TRUE(ItemAt(1)->paused);
        // Emptied so that the count below covers only the drag made while paused.
        audio_.calls.clear();
        Drag(1, 0.9f);
        EXPECT_EQ(audio_.Count("SetMusicPosition("), 0) << "a drag while paused moves nothing";

        if (waitFirst)
            PastTheDelay();
        else
            page_->switchTimer.Restart();
        // The stop button of a paused row resumes it. In the second round the timer has just been
        // restarted, so the music is waited for rather than expected at once.
        Click(1, "soundtrack_stop");
        EXPECT_TRUE(FramesUntil([&] { return audio_.Playing() == "music/calm.ogg"; }));
        EXPECT_FLOAT_EQ(audio_.Music()->position, 12.5f);
        EXPECT_FALSE(ItemAt(1)->paused);
        // Makes another piece the current one and lets the delay run out, so that the next round's
        // click on row 1 plays at once.
        Click(0, "soundtrack_play");
        PastTheDelay();
    }
}

TEST_F(SoundtrackTest, ALockedRowHasNoTitleStopOrSliderAndIsOfferedForSale)
{
    EXPECT_EQ(Part(3, "soundtrack_title")->GetText(), "");
    EXPECT_EQ(Part(0, "soundtrack_title")->GetText(), "T_THEME");
    EXPECT_EQ(Part(3, "soundtrack_play")->stateSprites[0].name, "locked.png");
    EXPECT_EQ(Part(3, "soundtrack_play")->stateSprites[1].name, "");
    EXPECT_EQ(Part(0, "soundtrack_play")->stateSprites[1].name, "on.png");
    for (const char* part : {"soundtrack_stop", "soundtrack_slider", "soundtrack_slider_bg"})
        EXPECT_FALSE(Part(3, part)->IsVisible()) << part;

    // These events reach the hidden parts directly and must start nothing; only the click on play
    // leads to the offer.
    Click(3, "soundtrack_stop");
    Drag(3, 0.5f);
    Click(3, "soundtrack_play");
    EXPECT_EQ(audio_.Playing(), "");
    EXPECT_TRUE(FramesUntil([] { return Shown(hom::HOMCEPurchaseUI::kName); }));
}

TEST_F(SoundtrackTest, ClosingGivesBackTheGamesMusicAndEveryOpeningBuildsItsRowsAfresh)
{
    Click(2, "soundtrack_play");
    ASSERT_EQ(audio_.Playing(), "music/storm.ogg");
    Close();
    EXPECT_EQ(audio_.Playing(), "music/theme.ogg") << "outside a game state: the game's theme";
    // The rows stay in the list after closing, so the item can still be read.
    EXPECT_FALSE(ItemAt(2)->playing);

    Open();
    EXPECT_EQ(page_->current, nullptr);
    EXPECT_EQ(page_->list->ItemCount(), 4);
    Click(1, "soundtrack_play");
    Close();
    Open();
    // Still 4 and not 8: the rows are replaced on opening, not appended.
    EXPECT_EQ(page_->list->ItemCount(), 4);

    // Closed by the popups' own manager (the back key does so), not by the
    // page's Close.
    PastTheDelay();
    Click(2, "soundtrack_play");
    ASSERT_EQ(audio_.Playing(), "music/storm.ogg");
    gameflow::UIPopupManager::Get().HidePopup(page_->GetName(), gameflow::FlowCallback(), false);
    ASSERT_TRUE(FramesUntil([&] { return !Shown(page_->GetName()) && !page_->open; }));
    EXPECT_EQ(audio_.Playing(), "music/theme.ogg");
    EXPECT_FALSE(ItemAt(2)->playing);
}

} // namespace
} // namespace bonustest
