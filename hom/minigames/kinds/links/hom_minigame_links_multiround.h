#pragma once
// The links kinds played in rounds: each round has a layout of its own (the
// row's Layout, then "_2", "_3" ... from the second round on). A solved
// round fades its lines out over a second; once nothing animates any more
// the next layout is loaded and its lines fade in. The game is solved when
// the last round is. The family plays its rounds itself: the holder starts
// none. Untangle, link trace and link match derive from it; it has no key
// of its own. Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/counter.h"
#include "hom/minigames/kinds/links/hom_minigame_links.h"

namespace hom {

class HOMMinigameLinksMultiRound : public HOMMinigameLinksBase {
public:
    static constexpr float kFadeSeconds = 1.0f;

    explicit HOMMinigameLinksMultiRound(HOMRoom* room);
    ~HOMMinigameLinksMultiRound() override = default;

    // --- Operations of the minigame and links bases --------------------------------------
    bool SetData(const MinigameInfo* row) override;
    void ReadSettings() override;
    void Tick(float dt) override;
    bool StartRound(int32_t /*round*/) override { return false; }
    // first and last count from 1; an open range (first 0 or less, last
    // before first) holds in every round.
    bool IsRoundInRange(int32_t first, int32_t last) override;
    bool IsLastRound() override { return round == roundCount; }
    int32_t GetRound() override { return round + 1; }
    bool IsBusy() override;
    // The rounds are the family's own: a won round's effect ends no game.
    bool IsRoundComplete() override;
    // A skip ends the game: every round counts as played, and the game is
    // won before the skip's end effect runs.
    void OnComplete() override;
    void SetupNodes(bool restored) override;
    void DropNode(LINK_NODE* node) override;
    bool IsSolved() override { return round >= roundCount; }

    // --- The family's operations, in slot order -----------------------------------------
    virtual bool IsRoundSolved() = 0;
    // The round is won: the lines fade out, and the next round (when one
    // remains) waits until they have.
    virtual void AdvanceRound();
    // Loads the layout of the current round and builds its nodes.
    virtual void StartNextRound();

    // The layout name of a round (from 0): Layout, then "_<round + 1>" after the first.
    std::string RoundLayout(int32_t index) const;

    // --- State ----------------------------------------------------------------------------
    int32_t round = 0;
    int32_t roundCount = 1;
    bool nextRoundPending = false;
    // Stopped while its remaining time is below 0.
    math::Counter fade;
    bool fadingOut = false;
    bool fadeNodes = false;

protected:
    bool FadeRunning() const { return !fade.IsExpired(); }
};

} // namespace hom
