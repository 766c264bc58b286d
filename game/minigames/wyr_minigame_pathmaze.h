#pragma once
// The game's path mazes, built on the framework's link maze: tokens stand
// on layout waypoints and walk along the layout's links.
// - The path maze ("wy_pathmaze"): a click selects a token; the four
//   buttons of a small panel shown at it ("pathmaze_nav") move it one link
//   up, left, down or right. The links walked are kept as a path that may
//   never touch a node twice; walking the last link back takes it off the
//   path, and walked links show the walker's line effect ("linefx" in its
//   item-list entry's Params). Tokens are never dragged.
// - The path puzzle ("wy_pathpuzzle"): a pressed direction keeps the token
//   sliding from node to node until the next one is missing, taken or
//   refused; no path is kept, and every link is drawn as the groove the
//   token slides along.
// Both win as the link maze does, every token on the "wp" waypoint of its
// entry. Main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/num/named_set.h"
#include "hom/minigames/kinds/links/hom_minigame_maze.h"

namespace ui {
class UIWidget;
}

class WyrMinigamePathMaze : public hom::HOMMinigameLinkMaze {
public:
    static constexpr const char* kKey = "wy_pathmaze";
    // The four directions, in the order of the slots and their buttons.
    static constexpr int32_t kUp = 0;
    static constexpr int32_t kLeft = 1;
    static constexpr int32_t kDown = 2;
    static constexpr int32_t kRight = 3;
    static constexpr int32_t kDirections = 4;
    static constexpr int32_t kNoDirection = 4;
    static constexpr const char* kDirectionNames[kDirections] = {"up", "left", "down", "right"};

    struct LINK_LINEFX {
        std::string effect;
    };
    struct NAV_SLOT {
        ui::UIWidget* button = nullptr;
        // Where the button leads; null while the direction is closed.
        LINK_NODE* node = nullptr;
    };

    // Puts the key in the minigame factory, over any earlier entry.
    static void Register();

    using HOMMinigameLinkMaze::HOMMinigameLinkMaze;
    ~WyrMinigamePathMaze() override;

    bool SetData(const hom::MinigameInfo* row) override;
    // The maze's settings; tokens never turn.
    void ReadSettings() override;
    void Close() override;
    void Tick(float dt) override;
    void OnComplete() override;
    void Reset(const hom::MinigameResetItem* record) override;
    int32_t OnItemClick(hom::HOMGameItem* clicked) override;
    void SetupNodes(bool restored) override;
    // A selected token does not keep the minigame from being idle.
    bool IsDragging() override { return false; }
    // No hover and no pointer drags: tokens move by the panel alone.
    bool IsInteractive() override { return false; }
    void OnNodeCreated(LINK_NODE* node) override;

    // --- The path maze's operations ----------------------------------------------------
    virtual std::string GetNavPanelName() { return "pathmaze_nav"; }
    // May the selected token walk the link from the node.
    virtual bool IsEdgeAllowed(LINK_PAIR* link, LINK_NODE* from);
    // The links walked are kept, and only they are drawn.
    virtual bool TracksPath() { return true; }
    // False once solved, closing or skipped, or while an end effect runs.
    virtual bool CanNavigate();
    // Moves the selected token to the target node along their link.
    virtual bool MoveAlongEdge(int32_t direction, LINK_NODE* target);

    // --- Further operations -------------------------------------------------------------
    // A screen angle (0 up, 90 left, 180 down, 270 right) as its direction.
    static int32_t DirectionOfAngle(float degrees);
    // The screen angle from one point to another, in pixels of the screen.
    static float ScreenAngle(const math::Vec2& from, const math::Vec2& to);
    // The four slots for the token's node: each open direction's neighbour.
    void FindDirections(LINK_NODE* token);
    // The link's index in the walked path (-1 when not walked) and who walked it.
    int32_t FindWalkedEdge(const LINK_PAIR* link, hom::HOMItem** walker) const;
    void AddWalkedEdge(hom::HOMItem* walker, LINK_PAIR* link);
    // The selected token (the links base's held node, which follows swaps).
    LINK_NODE* Selected() const { return held; }

    std::vector<std::pair<hom::HOMItem*, LINK_PAIR*>> walkedPath;
    num::NamedSet<LINK_LINEFX*> lineEffects{true, true, false};
    ui::UIWidget* navPanel = nullptr;
    std::array<NAV_SLOT, kDirections> slots{};
    bool refresh = false;

protected:
    bool TokenMoving();
    void Select(LINK_NODE* node);
    void Unselect();
    void UpdateNavPanel();
    void UpdateLineEffects();
    void HidePanel();

private:
    void OnNavButton(int32_t event, ui::UIWidget* widget);
};

class WyrMinigamePathPuzzle : public WyrMinigamePathMaze {
public:
    static constexpr const char* kKey = "wy_pathpuzzle";

    static void Register();

    using WyrMinigamePathMaze::WyrMinigamePathMaze;
    ~WyrMinigamePathPuzzle() override;

    void Tick(float dt) override;
    void OnComplete() override;
    void Reset(const hom::MinigameResetItem* record) override;
    // Swallowed while a token slides.
    int32_t OnItemClick(hom::HOMGameItem* clicked) override;
    // Every link is drawn, the grooves the token slides in; none is walked.
    bool TracksPath() override { return false; }
    std::string GetNavPanelName() override { return "pathpuzzle_nav"; }
    bool CanNavigate() override;
    bool MoveAlongEdge(int32_t direction, LINK_NODE* target) override;

    int32_t slideDirection = kNoDirection;
};
