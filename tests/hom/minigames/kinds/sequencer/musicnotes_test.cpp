// The music-notes puzzle: melodies from their table, notes scattered on the
// staff, drops snapping to the nearest guide, playback judged correct,
// close or wrong with input and music held meanwhile, and the hint.
#include "hom/audio/hom_audio_manager.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/kinds/sequencer/hom_minigame_musicnotes.h"
#include "hom/minigames/kinds/sequencer/music_note_data.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "tests/hom/minigames/kinds/sequencer/sequencer_kit.h"

namespace {

using hom::HOMMinigameMusicNotes;

// The melody two uses g_low twice, so two notes may share a guide. In three, the entries without a
// Time check the default. Both entries of broken are invalid, one for its empty guide and one for
// its zero time, which leaves that melody with nothing to play.
constexpr const char* kMelodies = R"(
MusicNotes = {
  { Name = "two", Sequence = { { Guide = "g_low", Time = 0.2 }, { Guide = "g_low", Time = 0.2 } } },
  { Name = "three", Sequence = { { Guide = "g_low", Time = 0.2 }, { Guide = "g_mid" }, { Guide = "g_high" } } },
  { Name = "broken", Sequence = { { Guide = "", Time = 1 }, { Guide = "g_low", Time = 0 } } },
}
)";

// The guides are listed high, low, mid, which differs from their order on the staff. Ranks by
// height and ties by list order can thus be told apart, so keep this order. The notes entry
// without a melody name is a bad entry that must be logged. Each note has its own look first, then
// one image for each verdict.
constexpr const char* kNoteLists = R"(
ItemList = {
  { Name = "staff", Item = "staff", CustomData = "notes[two]", RoundMin = 1, RoundMax = 1 },
  { Name = "staff", Item = "staff", CustomData = "notes[three]", RoundMin = 2, RoundMax = 2 },
  { Name = "staff", Item = "staff", CustomData = "notes" },
  { Name = "staff", Item = "n1", CustomData = "node", ImageSet = "n1, ok[correct], near[close], bad[wrong]" },
  { Name = "staff", Item = "n2", CustomData = "node", ImageSet = "n2, ok[correct], near[close], bad[wrong]" },
  { Name = "staff", Item = "n3", CustomData = "node", ImageSet = "n3, ok[correct], near[close], bad[wrong]" },
  { Name = "staff", Item = "g_high", CustomData = "guide[tone_high]" },
  { Name = "staff", Item = "g_low", CustomData = "guide[tone_low]" },
  { Name = "staff", Item = "g_mid", CustomData = "guide[tone_mid]" },
  { Name = "staff", Item = "play", CustomData = "trigger" },
}
)";

constexpr const char* kNoteRows = R"(
Minigames = {
  { Name = "staff", Type = "musicnotes", ItemList = "staff", Rounds = 2, ItemAnim = "test_reveal" },
}
)";

// The middles of the staff's rows.
constexpr float kHigh = 0.15625f, kMid = 0.28125f, kLow = 0.40625f;

// Sets up three notes, three guides and a trigger at known places, and offers helpers that drop a
// note and record a playback.
class MusicNotesTest : public seqkit::SequencerTest {
protected:
    MusicNotesTest()
    {
        homkit::ReadRows<hom::MusicNodeData>(kMelodies);
        Tables(kNoteLists, kNoteRows);
        // The staff's rows from the top: high, mid, low, in screen fractions
        // that add up exactly, so that a drop halfway is a true tie.
        Place("g_high", 0.125f, 0.125f, 0.5f);
        Place("g_low", 0.125f, 0.375f, 0.5f);
        Place("g_mid", 0.125f, 0.25f, 0.5f);
        // The notes start at the top edge, above the three guides, so a note found on a guide was
        // moved there by the game.
        Place("n1", 0.25f, 0.0f, 0.0625f);
        Place("n2", 0.375f, 0.0f, 0.0625f);
        Place("n3", 0.5f, 0.0f, 0.0625f);
        Place("play", 0.75f, 0.0f, 0.0625f);
        Place("staff", 0.0f, 0.0f, 0.0625f);
    }
    void Place(const std::string& name, float x, float y, float width)
    {
        hom::HOMItem* item = Item(name);
        // Every piece is 0.0625 high, so its middle lies 0.03125 below its top: g_low at 0.375 has
        // its middle at 0.40625, which is kLow.
        item->size = {width, 0.0625f};
        item->SetPos({x, y}, true);
    }
    // The note dropped with its middle at height y, as a drag ends.
    void Drop(const std::string& note, float y)
    {
        hom::HOMItem* item = Find(note);
        // SetPos takes the top edge, so half the height is taken off: a drop at kLow puts the top
        // at 0.375. The position must be set before the notification, because the game snaps the
        // note from where it lies when the drag ends.
        item->SetPos({item->GetPos(true).x, y - item->size.y / 2.0f}, true);
        hom::HOMItemRegistry::Get().Notify(hom::HOMItemRegistry::kDragEnded, item);
    }
    static float Middle(hom::HOMItem* item) { return item->GetPos(true).y + item->size.y / 2.0f; }
    // The images the notes show while each melody note plays, in order.
    std::vector<std::string> PlayBack(HOMMinigameMusicNotes* game)
    {
        // Presses play, then ticks until the melody is over, taking one image per melody step.
        std::vector<std::string> seen;
        EXPECT_EQ(Press(game, "play"), 1);
        int32_t last = -1;
        EXPECT_TRUE(TickUntil(game, [&] {
            // A step can last several ticks; comparing with the last index records it once. The
            // melody two gives the indices 0 and 1, hence two images.
            if (game->playingIndex >= 0 && game->playingIndex != last) {
                last = game->playingIndex;
                seen.push_back(game->sequence[static_cast<size_t>(last)]->item->image);
            }
            // Between the press and the first note nothing is playing yet, so the loop may end
            // only after at least one note was seen.
            return game->checkPending == false && !game->IsPlaying() && last >= 0;
        }));
        return seen;
    }
};

TEST_F(MusicNotesTest, TheMelodyTableKeepsValidMelodiesOnly)
{
    EXPECT_NE(hom::MusicNodeData::Get().Find("two"), nullptr);
    EXPECT_EQ(hom::MusicNodeData::Get().Find("broken"), nullptr);
    const hom::MusicNoteInfo* three = hom::MusicNodeData::Get().Find("three");
    ASSERT_NE(three, nullptr);
    // The second entry of three names no Time and gets 0.1.
    EXPECT_FLOAT_EQ(three->sequence[1].time, 0.1f);
    EXPECT_TRUE(log.Contains("Error!! Invalid sequence entry in 'broken' !!", util::MSG_BADDATA));
    // Both entries are dropped one by one, and the melody left without entries is then refused as
    // a whole.
    EXPECT_TRUE(log.Contains("Error!! MusicNotes entry 'broken' has no entries!!", util::MSG_BADDATA));
}

TEST_F(MusicNotesTest, ThreeNotesForAMelodyOfTwoPlayTwoAndTheGuidesAreRankedDownTheStaff)
{
    HOMMinigameMusicNotes* game = Make<HOMMinigameMusicNotes>("staff");
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(log.Contains("Invalid data 'notes' for ItemList entry 'staff' !!", util::MSG_BADDATA));
    // Three notes stand against a melody of two; this is only a warning, and the game still runs
    // with the first two notes.
    EXPECT_TRUE(log.Contains("Number of available nodes does not match the sequence length!!", util::MSG_WARNING));
    EXPECT_TRUE(log.Contains("Item 'n1' does not have any item states!!", util::MSG_BADDATA));
    ASSERT_EQ(game->sequence.size(), 2u);
    // The index is the rank by height and not the place in the list: g_low is listed second but
    // ranks last.
    EXPECT_EQ(game->FindNodeByItemName("g_high")->index, 0);
    EXPECT_EQ(game->FindNodeByItemName("g_mid")->index, 1);
    EXPECT_EQ(game->FindNodeByItemName("g_low")->index, 2);
    for (const auto* note : game->sequence) {
        const auto* guide = game->GuideOf(note);
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->type, hom::HOMMinigameSequencerBase::kGuide);
        EXPECT_FLOAT_EQ(Middle(note->item), Middle(guide->item)) << "scattered notes sit on their guides";
    }
    // Both steps of the melody ask for g_low, so both notes go onto the same guide.
    Drop("n1", kLow);
    Drop("n2", kLow);
    EXPECT_EQ(PlayBack(game), (std::vector<std::string>{"ok", "ok"}));
    EXPECT_EQ(Find("n3")->image, "n3") << "the third note takes no part";
    EXPECT_TRUE(game->roundSolved);
    // False because a second round follows. The round and sequence below are read after this call,
    // so keep the order of these lines.
    EXPECT_FALSE(game->IsRoundComplete());
    EXPECT_EQ(game->round, 1) << "the second round's melody is next";
    EXPECT_EQ(game->sequence.size(), 3u);
}

TEST_F(MusicNotesTest, NotesPlayCloseOneRankAwayAndWrongAtTwo)
{
    HOMMinigameMusicNotes* game = Make<HOMMinigameMusicNotes>("staff");
    ASSERT_NE(game, nullptr);
    Drop("n1", kMid); // mid: one rank above low
    Drop("n2", kHigh); // high: two ranks above low
    // Both steps want g_low, rank 2. n1 on g_mid has rank 1, one away, and shows near; n2 on
    // g_high has rank 0, two away, and shows bad.
    EXPECT_EQ(PlayBack(game), (std::vector<std::string>{"near", "bad"}));
    EXPECT_FALSE(game->roundSolved);
    EXPECT_EQ(Find("n1")->image, "n1") << "after playback the notes show their own look";
    EXPECT_EQ(game->sequence.size(), 2u) << "a wrong melody leaves the notes where they are";
}

TEST_F(MusicNotesTest, ADropSnapsToTheNearestGuideAndHalfwayToTheEarlierInNodeOrder)
{
    HOMMinigameMusicNotes* game = Make<HOMMinigameMusicNotes>("staff");
    ASSERT_NE(game, nullptr);
    // The first two drops lie 0.01 off a guide, with guides 0.125 apart. Halfway between low and
    // mid, at 0.34375, g_low wins because it is listed before g_mid; ranking by height would
    // choose g_mid. Halfway between high and mid, at 0.21875, g_high is listed first.
    const struct {
        float y;
        const char* guide;
    } cases[] = {{kLow - 0.01f, "g_low"}, {kHigh + 0.01f, "g_high"}, {(kLow + kMid) / 2.0f, "g_low"},
                 {(kHigh + kMid) / 2.0f, "g_high"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        Drop("n1", c.y);
        EXPECT_FLOAT_EQ(Middle(Find("n1")), Middle(Find(c.guide)));
        EXPECT_EQ(game->GuideOf(game->sequence[0])->item->name, c.guide);
    }
}

TEST_F(MusicNotesTest, PlaybackHoldsClicksHintsInputAndMusicUntilItEnds)
{
    auto& input = hom::HOMInteractionManager::Get();
    // The same holds must be released in two ways: by the melody ending, and by the game being
    // destroyed while it plays.
    for (bool destroyMidway : {false, true}) {
        SCOPED_TRACE(destroyMidway);
        HOMMinigameMusicNotes* game = Make<HOMMinigameMusicNotes>("staff");
        ASSERT_NE(game, nullptr);
        auto& audio = hom::HOMAudioManager::Get();
        // Also checks on the second pass that the first one really gave the music back.
        EXPECT_FALSE(audio.IsMusicSilent());
        ASSERT_EQ(Press(game, "play"), 1);
        // The press only asks for the playback; it starts on this tick.
        game->Tick(0.05f);
        ASSERT_TRUE(game->IsPlaying());
        EXPECT_TRUE(audio.IsMusicSilent()) << "the music is silenced while the melody plays";
        EXPECT_TRUE(input.IsLocked(hom::HOMInteractionManager::kLockItems));
        EXPECT_TRUE(input.IsLocked(hom::HOMInteractionManager::kLockItemUse));
        EXPECT_EQ(Press(game, "n1"), hom::HOMMinigameBase::kClickSwallowed);
        EXPECT_EQ(game->ShowHint(0), hom::HOMMinigameBase::kClickSwallowed);
        if (destroyMidway) {
            // This destroys the game in the middle of its melody. The pointer is dead from here
            // on, so the checks below use only the input and audio managers.
            minigames.clear();
        } else {
            EXPECT_TRUE(TickUntil(game, [&] { return !game->IsPlaying(); }));
            game->Tick(0.05f);
        }
        EXPECT_FALSE(input.IsLocked(hom::HOMInteractionManager::kLockItems));
        EXPECT_FALSE(input.IsLocked(hom::HOMInteractionManager::kLockItemUse));
        // The music needs ticks of its own to return; the loop allows at most 100 of 0.05, five
        // seconds, so a music that stays silent fails the test instead of hanging it.
        for (int frame = 0; frame < 100 && audio.IsMusicSilent(); ++frame)
            audio.Tick(0.05f);
        EXPECT_FALSE(audio.IsMusicSilent()) << "the music comes back";
    }
}

TEST_F(MusicNotesTest, TheHintPutsAMisplacedNoteRightThenPointsAtTheTrigger)
{
    HOMMinigameMusicNotes* game = Make<HOMMinigameMusicNotes>("staff");
    ASSERT_NE(game, nullptr);
    // Only n1 is misplaced; n2 is dropped on its proper guide, so the hint has one note to choose.
    Drop("n1", kHigh);
    Drop("n2", kLow);
    EXPECT_EQ(game->ShowHint(0), 2);
    ASSERT_EQ(room.hinted.size(), 1u);
    EXPECT_EQ(room.hinted[0]->name, "n1");
    EXPECT_FLOAT_EQ(Middle(Find("n1")), Middle(Find("g_low")));
    // The first hint has moved n1 to g_low, so all notes are right and what remains is to press
    // play.
    EXPECT_EQ(game->ShowHint(0), 2);
    EXPECT_EQ(room.hinted.back()->name, "play");
}

} // namespace
