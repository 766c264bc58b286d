#pragma once
// The music-notes puzzle ("musicnotes"): note items lie on a staff of
// guide items; each round names a melody of the music-notes table. At the
// start of a round every note is put on a random guide; the player drags
// notes from guide to guide (each drop sounds the guide) and presses the
// trigger. The melody then plays note by note, each note showing whether
// it sits right, close or wrong, with item input locked and the music
// silenced; the round is won when every note sits on its guide.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "hom/minigames/kinds/sequencer/hom_minigame_sequencer.h"

namespace hom {

struct MusicNoteInfo;

class HOMMinigameMusicNotes : public HOMMinigameSequencerBase {
public:
    struct MelodyRecord {
        std::string name;
        int32_t roundMin = -1;
        int32_t roundMax = -1;
    };

    explicit HOMMinigameMusicNotes(HOMRoom* room);
    ~HOMMinigameMusicNotes() override;

    void ReadSettings() override;
    void Tick(float dt) override;
    void OnComplete() override;
    int32_t ShowHint(int32_t value) override;
    bool IsBusy() override;
    // Swallowed while the melody plays.
    int32_t OnItemClick(HOMGameItem* clicked) override;
    void SetupRound(int32_t newRound) override;
    bool CheckSequence() override;
    bool IsComplete() override;
    bool AllowsRepeat() override { return false; }
    bool SkipEntry(const ItemListEntry& entry, const std::string& keyword, const std::string& data) override;
    bool CanFinishRound() override { return !IsPlaying(); }
    void AddNode(Node* node) override;
    void InitFromItemList() override;

    virtual void SetupNotes();
    virtual void UpdateNoteStates();
    virtual void SortGuides();
    virtual void OnNoteDropped(Node* note);

    void PlayNote(int32_t index);
    void PlaceNoteOnGuide(Node* note, Node* guide, bool animate);
    float GuideDistance(const Node* note, const Node* guide) const;
    bool IsPlaying() const { return playingIndex >= 0; }
    // The guide the note sits on (its index into the nodes); null for none.
    Node* GuideOf(const Node* note) const;
    // The guide the melody wants at the sequence's position; null for none.
    Node* ExpectedGuide(size_t position) const;

    std::vector<MelodyRecord> melodies;
    const MusicNoteInfo* melody = nullptr;
    math::Counter noteTimer;
    int32_t playingIndex = -1;
    int32_t correctProximity = 2;
    bool vertical = false;
    bool alignBottom = false;
    // The item lock and the music's silence are held while the melody plays.
    bool inputLocked = false;

private:
    static void OnDragEnded(HOMItem* item, void* self, void* user);
    void HoldInput(bool on);
};

} // namespace hom
