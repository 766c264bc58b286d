/*
 * Puts notes on guides, lets the player drag them about and plays the result back against the
 * round's melody. SetupRound picks the melody, ranks the guides and scatters the notes; sequence
 * then holds the notes in melody order, so position n is compared with the melody's step n. The
 * index of a node has two meanings: for a note it is the place of its guide in nodes, for a guide
 * it is its rank on the staff. CheckSequence gives the verdict and starts the playback, which Tick
 * moves on each time noteTimer runs out. A playingIndex of 0 or more means playback, during which
 * clicks are swallowed and input is held.
 */
#include "hom/minigames/kinds/sequencer/hom_minigame_musicnotes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/math/crt_rand.h"
#include "engine/num/string_set.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/kinds/sequencer/music_note_data.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_musicnotes";
// HoldInput pushes and pops these locks together.
constexpr int32_t kLockChannels[] = {HOMInteractionManager::kLockItemUse, HOMInteractionManager::kLockItems};

float Value(const HOMMinigameBase& minigame, const char* key, float fallback)
{
    return minigame.GetCustomValue(key, fallback);
}

} // namespace

HOMMinigameMusicNotes::HOMMinigameMusicNotes(HOMRoom* playRoom) : HOMMinigameSequencerBase(playRoom)
{
    // Below zero means that no note is sounding; Tick and IsComplete both rely on this.
    noteTimer.remaining = -1.0f;
    // The registry keeps this pointer for the puzzle's whole life and hands it back to
    // OnDragEnded, so the destructor has to unsubscribe.
    HOMItemRegistry::Get().Event(HOMItemRegistry::kDragEnded).Subscribe(this, &OnDragEnded, nullptr);
}

HOMMinigameMusicNotes::~HOMMinigameMusicNotes()
{
    HOMItemRegistry::Get().Event(HOMItemRegistry::kDragEnded).Unsubscribe(this);
    // Gives back the locks and the music volume when the puzzle is destroyed in the middle of a
    // melody; otherwise item input would stay locked after it.
    HoldInput(false);
}

void HOMMinigameMusicNotes::ReadSettings()
{
    // The fraction is cut off, so 2.9 counts as 2. The two flags below are on only for values
    // above zero, and their fallback of -1 leaves them off.
    correctProximity = static_cast<int32_t>(Value(*this, "CorrectProximity", 2.0f));
    vertical = Value(*this, "Vertical", -1.0f) > 0.0f;
    alignBottom = Value(*this, "AlignBottom", -1.0f) > 0.0f;
}

void HOMMinigameMusicNotes::InitFromItemList()
{
    // Emptied first, so that reading the item list again does not add the same melodies twice.
    melodies.clear();
    HOMMinigameSequencerBase::InitFromItemList();
}

bool HOMMinigameMusicNotes::SkipEntry(const ItemListEntry& entry, const std::string& keyword, const std::string& text)
{
    if (!util::EqualsNoCase(keyword, "notes"))
        return false;
    if (text.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << "Invalid data '" << entry.customData << "' for ItemList entry '"
                                         << entry.item << "' !!";
    else
        melodies.push_back({text, entry.roundMin, entry.roundMax});
    // A "notes" entry is claimed even when its text is empty, as it describes a melody and not a
    // node.
    return true;
}

void HOMMinigameMusicNotes::AddNode(Node* node)
{
    HOMMinigameSequencerBase::AddNode(node);
    if (!node || node->type != kNode)
        return;
    // These checks only write to the log; the node has already been added and stays in use.
    if (node->item && !node->item->state)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning!! Item '" << node->item->name
                                         << "' does not have any item states!! This node is not draggable!!";
    if (node->entry && node->entry->imageSet.empty())
        LOG_MSG(util::MSG_COMMENT, kLog) << "Item '" << node->entry->item
                                         << "' does not have any imagesets, image will not be changed during the "
                                            "playback sequence...";
}

void HOMMinigameMusicNotes::SetupRound(int32_t newRound)
{
    HOMMinigameSequencerBase::SetupRound(newRound);
    melody = nullptr;
    for (const MelodyRecord& record : melodies) {
        // The first named record whose range holds the round wins. The search ends there even if
        // the table has no melody of that name, and melody is then null.
        if (record.name.empty() || !IsRoundInRange(record.roundMin, record.roundMax))
            continue;
        melody = MusicNodeData::Get().Find(record.name);
        break;
    }
    // Has to run before SetupNotes, whose call of UpdateNoteStates compares the guides' ranks.
    SortGuides();
    if (melody)
        SetupNotes();
    else
        LOG_MSG(util::MSG_ERROR, kLog) << "No music sequence found for round " << round + 1 << " !!";
}

// Numbers the active guides across the staff, by x when vertical and by y otherwise: guides at y
// 300, 100 and 200 get the ranks 2, 0 and 1. The stable sort keeps guides at the same height in
// list order, so their ranks do not change between calls.
void HOMMinigameMusicNotes::SortGuides()
{
    std::vector<Node*> guides;
    CollectNodesOfType(guides, kGuide, true);
    std::stable_sort(guides.begin(), guides.end(), [this](const Node* a, const Node* b) {
        const math::Vec2 pa = a->item ? a->item->GetPos(true) : math::Vec2{0.0f, 0.0f};
        const math::Vec2 pb = b->item ? b->item->GetPos(true) : math::Vec2{0.0f, 0.0f};
        return vertical ? pa.x < pb.x : pa.y < pb.y;
    });
    for (size_t rank = 0; rank < guides.size(); ++rank)
        guides[rank]->index = static_cast<int32_t>(rank);
}

void HOMMinigameMusicNotes::SetupNotes()
{
    // Emptied before the checks below, so a round without notes or guides does not keep the
    // sequence of the last one.
    sequence.clear();
    std::vector<Node*> notes;
    std::vector<Node*> guides;
    CollectNodesOfType(notes, kNode, true);
    CollectNodesOfType(guides, kGuide, true);
    if (notes.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Error!! No valid nodes for round " << round << " !!";
        return;
    }
    if (guides.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Error!! No valid guides for round " << round << " !!";
        return;
    }
    size_t count = notes.size();
    if (melody && count != melody->sequence.size()) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Warning!! Number of available nodes does not match the sequence length!!";
        // Only the shorter length is used: with 5 notes and a melody of 4, the fifth note is
        // neither placed nor checked. With fewer notes than steps CheckSequence cannot succeed,
        // because it wants equal lengths.
        count = std::min(count, melody->sequence.size());
    }
    for (size_t n = 0; n < count; ++n) {
        // Each note draws on its own, so several may share a guide and some may start on the right
        // one.
        Node* guide = guides[static_cast<size_t>(math::CrtRand()) % guides.size()];
        sequence.push_back(notes[n]);
        PlaceNoteOnGuide(notes[n], guide, false);
    }
    // Ends any playback left from before, so the new round starts with no note marked.
    noteTimer.remaining = -1.0f;
    playingIndex = -1;
    UpdateNoteStates();
}

// Moves the note along one axis only and leaves its place along the staff alone. For a guide at y
// 100 of height 40 and a note of height 20, the centred y is 110 and the bottom-aligned one is
// 120. Vertical staves centre on x and ignore alignBottom.
void HOMMinigameMusicNotes::PlaceNoteOnGuide(Node* note, Node* guide, bool animate)
{
    if (!note || !note->item || !guide || !guide->item)
        return;
    HOMItem* item = note->item;
    const math::Vec2 guidePos = guide->item->GetPos(true);
    math::Vec2 target = item->GetPos(true);
    if (vertical)
        target.x = guidePos.x + (guide->item->size.x - item->size.x) / 2.0f;
    else if (alignBottom)
        target.y = guidePos.y + guide->item->size.y - item->size.y;
    else
        target.y = guidePos.y + (guide->item->size.y - item->size.y) / 2.0f;
    // The item animation is offered the move first; if there is none or it declines, the note is
    // put there at once.
    if (!animate || !itemAnim || !itemAnim->OnMove(item, target, guide->item, nullptr))
        item->SetPos(target, true);
    // Stored without waiting for an animated move to end, so GuideOf and the checks already see
    // the new guide.
    note->index = std::max(IndexOf(guide, false), 0);
}

// Measures between the same lines that PlaceNoteOnGuide brings together, so a placed note is at
// distance 0 from its guide. Both nodes must have an item; nothing here tests for it.
float HOMMinigameMusicNotes::GuideDistance(const Node* note, const Node* guide) const
{
    const HOMItem* a = note->item;
    const HOMItem* b = guide->item;
    const math::Vec2 pa = a->GetPos(true);
    const math::Vec2 pb = b->GetPos(true);
    if (vertical)
        return std::fabs((pa.x + a->size.x / 2.0f) - (pb.x + b->size.x / 2.0f));
    if (alignBottom)
        return std::fabs((pa.y + a->size.y) - (pb.y + b->size.y));
    return std::fabs((pa.y + a->size.y / 2.0f) - (pb.y + b->size.y / 2.0f));
}

void HOMMinigameMusicNotes::OnDragEnded(HOMItem* item, void* self, void* /*user*/)
{
    auto* game = static_cast<HOMMinigameMusicNotes*>(self);
    // The event comes for any dragged item, so those that are no node, or a node of another type,
    // are left out here.
    Node* node = game->FindNodeByItem(item);
    if (node && node->type == kNode)
        game->OnNoteDropped(node);
}

void HOMMinigameMusicNotes::OnNoteDropped(Node* note)
{
    std::vector<Node*> guides;
    CollectNodesOfType(guides, kGuide, true);
    Node* nearest = nullptr;
    float best = 0.0f;
    for (Node* guide : guides) {
        if (!guide->item)
            continue;
        const float distance = GuideDistance(note, guide);
        // The strict comparison keeps the first of two equally near guides. However far away the
        // note is dropped, it snaps to some guide.
        if (!nearest || distance < best) {
            nearest = guide;
            best = distance;
        }
    }
    if (!nearest) {
        LOG_MSG(util::MSG_WARNING, kLog) << "No guides to align node to!!";
        return;
    }
    PlaceNoteOnGuide(note, nearest, true);
    // Sounds the drop without starting playback: playingIndex stays negative, so Tick lets the
    // timer run out and goes no further. A note outside the sequence makes no sound.
    PlayNote(IndexOf(note, true));
}

HOMMinigameMusicNotes::Node* HOMMinigameMusicNotes::GuideOf(const Node* note) const
{
    if (!note || note->index < 0 || note->index >= static_cast<int32_t>(nodes.size()))
        return nullptr;
    // The node found need not be a guide, so PlayNote and CheckSequence test its type as well.
    return nodes[static_cast<size_t>(note->index)];
}

HOMMinigameMusicNotes::Node* HOMMinigameMusicNotes::ExpectedGuide(size_t position) const
{
    if (!melody || position >= melody->sequence.size())
        return nullptr;
    return FindNodeByItemName(melody->sequence[position].guide);
}

// Sounds the guide the note sits on, right or wrong, but takes the duration from the melody's
// step. The index must lie within both the melody and the sequence; other values do nothing.
void HOMMinigameMusicNotes::PlayNote(int32_t index)
{
    if (!melody || index < 0 || index >= static_cast<int32_t>(melody->sequence.size()) ||
        index >= static_cast<int32_t>(sequence.size()))
        return;
    const Node* note = sequence[static_cast<size_t>(index)];
    const Node* guide = GuideOf(note);
    if (!guide || guide->type != kGuide) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Could not play sound because item "
                                         << (guide && guide->entry ? guide->entry->item : std::string("-"))
                                         << " is not a guide!!";
        return;
    }
    // A guide without a sound still starts the timer below, so the playback passes over it in
    // silence.
    if (guide->data.empty())
        LOG_MSG(util::MSG_WARNING, kLog) << "Could not play sound because guide "
                                         << (guide->entry ? guide->entry->item : std::string()) << " has empty data!!";
    else
        HOMAudioManager::Get().PlaySoundAtVolume(guide->data, 1.0f);
    noteTimer.Start(melody->sequence[static_cast<size_t>(index)].time);
}

bool HOMMinigameMusicNotes::CheckSequence()
{
    if (!melody)
        return false;
    bool correct = sequence.size() == melody->sequence.size();
    // Stops at the first wrong note. Guides are compared by item name without regard to case.
    for (size_t n = 0; correct && n < sequence.size(); ++n) {
        const Node* guide = GuideOf(sequence[n]);
        correct = guide && guide->type == kGuide && guide->entry &&
                  util::EqualsNoCase(guide->entry->item, melody->sequence[n].guide);
    }
    // Right or wrong, the melody is played back as the notes stand.
    playingIndex = 0;
    // playingIndex has to be set before UpdateNoteStates, which marks the note at that position.
    PlayNote(0);
    UpdateNoteStates();
    return correct;
}

// Also waits for the sound of a single dropped note, which runs the timer without any playback.
bool HOMMinigameMusicNotes::IsComplete() { return !IsPlaying() && noteTimer.remaining < 0.0f; }

int32_t HOMMinigameMusicNotes::OnItemClick(HOMGameItem* clicked)
{
    return IsPlaying() ? kClickSwallowed : HOMMinigameSequencerBase::OnItemClick(clicked);
}

bool HOMMinigameMusicNotes::IsBusy() { return IsPlaying() || HOMMinigameSequencerBase::IsBusy(); }

void HOMMinigameMusicNotes::Tick(float dt)
{
    HOMMinigameSequencerBase::Tick(dt);
    if (melody && noteTimer.remaining >= 0.0f) {
        noteTimer.Advance(dt);
        // Steps to the next note when the current one has run out. With three notes playingIndex
        // goes 0, 1, 2 and then to -1, and the update that follows takes the last mark away.
        if (noteTimer.remaining < 0.0f && IsPlaying()) {
            ++playingIndex;
            if (playingIndex >= static_cast<int32_t>(melody->sequence.size()) ||
                playingIndex >= static_cast<int32_t>(sequence.size()))
                playingIndex = -1;
            else
                PlayNote(playingIndex);
            UpdateNoteStates();
        }
    }
    // Called on every tick, since HoldInput acts only when the playing state has changed.
    HoldInput(IsPlaying());
}

void HOMMinigameMusicNotes::HoldInput(bool on)
{
    // Locks are pushed and popped in pairs; without this test each tick of a melody would push
    // another one.
    if (on == inputLocked)
        return;
    inputLocked = on;
    HOMInteractionManager& input = HOMInteractionManager::Get();
    for (int32_t channel : kLockChannels) {
        if (on)
            input.PushLock(channel);
        else
            input.PopLock(channel);
    }
    HOMAudioManager::Get().FadeMusicVolume(on);
}

// Redraws every shown note and marks the one being played. Each call runs the playing note's
// action and animation again, so it should be called once for each step of the playback.
void HOMMinigameMusicNotes::UpdateNoteStates()
{
    for (Node* note : nodes) {
        if (note->type != kNode || !note->item || !note->entry || !(note->active || note->item->IsVisible()))
            continue;
        const int32_t position = IndexOf(note, true);
        const bool playing = IsPlaying() && position >= 0 && position == playingIndex;
        std::string state;
        std::string action;
        bool correct = false;
        if (playing && melody) {
            const Node* expected = ExpectedGuide(static_cast<size_t>(position));
            const Node* current = GuideOf(note);
            if (expected && expected == current) {
                state = "correct";
                action = melody->CorrectAction;
                // Close means fewer than correctProximity ranks away: with 2 and an expected rank
                // of 3, ranks 2 and 4 are close and rank 1 is wrong.
                correct = true;
            } else if (expected && current && std::abs(expected->index - current->index) < correctProximity) {
                state = "close";
                action = melody->CloseAction;
            } else {
                state = "wrong";
                action = melody->WrongAction;
            }
        }
        // Without an image set a glow marks the playing note; with one, the image named after the
        // state does, and the glow is turned off.
        if (note->entry->imageSet.empty()) {
            note->item->SetGlowing(playing, false, false, std::string());
        } else {
            note->item->SetGlowing(false, false, false, std::string());
            const std::string image = num::StringSet(note->entry->imageSet).Get(state, true);
            if (!image.empty())
                note->item->ChangeImage(image, false);
        }
        if (!action.empty())
            note->item->RunAction(action);
        if (playing && itemAnim) {
            if (correct)
                itemAnim->OnCorrect(note->item, 0);
            else
                itemAnim->OnWrong(note->item, 0);
        }
    }
}

void HOMMinigameMusicNotes::OnComplete()
{
    // Read before the base class completes the round, so it tells how things stood on entry.
    const bool effectRan = IsEndEffectActive(false);
    HOMMinigameSequencerBase::OnComplete();
    if (effectRan || !roundSolved || !melody)
        return;
    // A round can be solved while notes are still out of place; these now move to the guides the
    // melody wants. After a correct check there is nothing left to move.
    for (size_t n = 0; n < sequence.size(); ++n) {
        Node* expected = ExpectedGuide(n);
        if (expected && GuideOf(sequence[n]) != expected)
            PlaceNoteOnGuide(sequence[n], expected, true);
    }
}

int32_t HOMMinigameMusicNotes::ShowHint(int32_t /*value*/)
{
    if (IsBusy())
        return kClickSwallowed;
    std::vector<size_t> wrong;
    for (size_t n = 0; n < sequence.size(); ++n) {
        const Node* expected = ExpectedGuide(n);
        if (expected && GuideOf(sequence[n]) != expected)
            wrong.push_back(n);
    }
    if (!wrong.empty()) {
        const size_t n = wrong[static_cast<size_t>(math::CrtRand()) % wrong.size()];
        if (room)
            room->HintItems({sequence[n]->item});
        // The hint does more than point: it puts one randomly chosen wrong note on its right
        // guide.
        PlaceNoteOnGuide(sequence[n], ExpectedGuide(n), true);
        return 2;
    }
    // All notes with a known target sit right, so the hint now points to a trigger for the check.
    std::vector<Node*> triggers;
    for (Node* node : nodes)
        if (node->type == kTrigger && node->active && node->item)
            triggers.push_back(node);
    if (triggers.empty())
        return 0;
    if (room)
        room->HintItem(triggers[static_cast<size_t>(math::CrtRand()) % triggers.size()]->item, 0);
    return 2;
}

} // namespace hom
