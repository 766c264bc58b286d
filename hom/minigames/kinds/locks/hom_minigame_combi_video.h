#pragma once
// The video lock: its solution is shown, and only then accepted, by a chain
// of videos, one per entry video[switch:correct:wrong], each played in its
// correct form when its switch is right and in its wrong form when not.
// The chain starts when the starter item is clicked or the lock is
// completed; a wrong video ends it (the switches stay as they are), and
// the lock is won once the last video has played in its correct form.
// Clicks, hints and resets wait while a chain runs.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/minigames/kinds/locks/hom_minigame_combi.h"

namespace hom {

struct VideoSwitchInfo {
    HOMItem* video = nullptr;
    HOMItem* switchItem = nullptr;
    std::string correctVideo;
    std::string wrongVideo;
};

class HOMMinigameCombiVideo : public HOMMinigameCombi {
public:
    explicit HOMMinigameCombiVideo(HOMRoom* room) : HOMMinigameCombi(room) {}
    ~HOMMinigameCombiVideo() override;

    bool CanReset() override;
    void ReadSettings() override;
    void Open() override;
    void Close() override;
    bool IsRoundComplete() override;
    void OnComplete() override;
    void Reset(const MinigameResetItem* record) override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    int32_t ShowHint(int32_t value) override;
    bool IsBusy() override;
    bool IsItemBusy(HOMItem* item, int32_t value) override;
    bool ParseKindEntry(const ItemListEntry& entry) override;

    // The record's switch is right; a record whose item is no switch counts as right.
    bool IsVideoSwitchCorrect(size_t index);
    void StartSequence();
    // Video index has played to its end.
    void AdvanceSequence(size_t index);
    bool IsChainRunning() const { return currentIndex >= 0 && !won; }

    std::vector<VideoSwitchInfo> videos;
    HOMItem* starter = nullptr;
    // -1: no chain runs.
    int32_t currentIndex = -1;
    bool won = false;
    bool wrongPlaying = false;

private:
    static void VideoFinished(HOMItem* item, void* self, void* user);
    // Shows video index in the given form.
    void PlayVideo(size_t index, bool correct);
    void Listen(bool on);

    bool listening_ = false;
};

void RegisterCombiVideo(HOMMinigameFactory& factory);

} // namespace hom
