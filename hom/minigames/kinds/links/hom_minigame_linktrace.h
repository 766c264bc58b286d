#pragma once
// Link trace, the one-stroke puzzle: the player clicks nodes one after
// another, each click after the first following a link not yet traced from
// the last traced node, and must trace every link of the layout once.
// Nodes never move; traced links are drawn with the line's "_alt" picture.
// Clicking the last traced node takes the last step back. With
// AlertNoMoves a prompt says when no move is left; the hint plays the
// effect "<Name>_hint" over the waypoints HintFX lists. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/minigames/kinds/links/hom_minigame_links_multiround.h"

namespace ui {
class UIWidget;
}

namespace hom {

class HOMMinigameFactory;

class HOMMinigameLinkTrace : public HOMMinigameLinksMultiRound {
public:
    explicit HOMMinigameLinkTrace(HOMRoom* room);
    ~HOMMinigameLinkTrace() override;

    // --- Operations of the minigame, links and multi-round bases -------------------------
    void ReadSettings() override;
    void Open() override;
    void Tick(float dt) override;
    void Reset(const MinigameResetItem* record) override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    int32_t ShowHint(int32_t value) override;
    void UpdateLinks(LINK_NODE* node) override;
    bool IsSolved() override { return solved || HOMMinigameLinksMultiRound::IsSolved(); }
    bool CanSelectNode(LINK_NODE* node) override;
    bool NoPushOnDrop() override { return false; }
    bool IsInteractive() override { return false; }
    bool IsRoundSolved() override;
    // The trace points at nodes that go now.
    void ClearAll() override;

    // --- The kind's operations, in slot order --------------------------------------------
    virtual bool NoMovesLeft();
    // The no-moves prompt was closed.
    virtual void OnNoMovesClosed() {}

    void AddToTrace(LINK_NODE* node);
    void RemoveLastFromTrace(LINK_NODE* node);
    bool IsTraced(const LINK_PAIR* link) const;
    // The effect's parameters: "|x<k>[x]|y<k>[y]" for every listed waypoint found.
    std::string HintEffectParams() const;

    // --- State ----------------------------------------------------------------------------
    // UIDs of the hint effect's waypoints.
    std::vector<int32_t> hintWaypoints;
    // The clicked nodes in order; a node may come more than once.
    std::vector<LINK_NODE*> trace;
    // The link between each two consecutive trace nodes.
    std::vector<LINK_PAIR*> tracedLinks;
    bool alertNoMoves = false;
    bool alertPending = false;

private:
    static void NoMovesClosed(void* self, int32_t event, ui::UIWidget* widget);
    void ShowNoMovesPrompt();
};

void RegisterLinkTrace(HOMMinigameFactory& factory);

} // namespace hom
