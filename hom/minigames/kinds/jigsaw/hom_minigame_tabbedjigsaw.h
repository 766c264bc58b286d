#pragma once
// Jigsaws whose pieces belong to tabs: panels of the scene (tab items) that
// open and close, and trigger items that open and close them. The item
// list names them by CustomData: "tab:<name>" makes the item a tab,
// "trig:<target>" (or "trigger:<target>") a trigger, and any other entry a
// piece, whose CustomData names its tab as the second ":"-separated part.
// A piece counts as correct only while its tab is open and still; a
// correct piece becomes a child of its tab item, so it moves, shows and
// hides with it.
//
// The tabbed base is abstract (UpdateTabs decides which tabs are open);
// its tabs slide between an open and a closed position over one second.
// The generic kind shows one tab at a time (the others are hidden), the
// scrolling kind also steps to the previous, next, first or last tab, and
// the cube kind names its tabs after a cube's faces, reached by direction
// words. The game layer derives kinds of its own, so every operation
// stays virtual.
//
// Sources: hom_minigame_tabbedjigsaw.cpp (the tabbed base),
// hom_minigame_tabbedjigsaw_kinds.cpp (the generic, scrolling and cube
// kinds). Main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/num/named_set.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw.h"

namespace hom {

class HOMMinigameTabbedJigsaw : public HOMMinigameJigsaw {
public:
    static constexpr float kTabSeconds = 1.0f;

    struct JIGSAW_TABSET {
        std::string name;
        HOMItem* item = nullptr;
        math::Vec2 openPos{0.0f, 0.0f};
        math::Vec2 closedPos{0.0f, 0.0f};
        // Idle while its remaining time is negative.
        math::Counter transition;
        bool open = false;
    };
    struct JIGSAW_TRIGGER {
        HOMItem* item = nullptr;
        std::string target;
    };

    explicit HOMMinigameTabbedJigsaw(HOMRoom* room);
    ~HOMMinigameTabbedJigsaw() override;

    // --- Overridden operations ------------------------------------------------------------
    bool IsIdle() override;
    bool SupportsReset() override { return false; }
    bool SetData(const MinigameInfo* row) override;
    void ReadSettings() override;
    void Close() override;
    void Tick(float dt) override;
    void OnComplete() override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    int32_t ShowHint(int32_t value) override;
    void OnItemCorrectDefault(HOMItem* item, bool playSound) override;
    bool CanHintPiece(JigsawPiece* piece) override;
    bool IsPieceCorrect(JigsawPiece* piece) override;
    void SetupPieces() override;
    void ScatterPieces() override;
    void ArrangePieces(bool notify) override;
    bool ParseCustomData(JigsawPiece* piece, const std::string& head, const std::string& args) override;
    bool ClaimListEntry(HOMItem* item, const ItemListEntry* entry) override;
    void OnPieceAdded(JigsawPiece* piece) override;
    bool AnimatesCompletion() override { return false; }

    // --- The tabbed family's operations -----------------------------------------------
    virtual void ReportWrongAndDetach(HOMItem* item);
    virtual void SetTabOpen(const std::string& name, bool open, bool instant);
    virtual bool ForcesDragReturn() { return true; }
    // Null when the name is taken.
    virtual JIGSAW_TABSET* AddTabSet(HOMItem* item, const std::string& name, bool open);
    virtual void AddTrigger(HOMItem* item, const std::string& target);
    virtual void ToggleTabByTrigger(JIGSAW_TRIGGER* trigger);
    virtual void UpdateTabs() = 0;
    virtual void OnTabSetAdded(JIGSAW_TABSET* /*tab*/) {}
    virtual void TickTab(JIGSAW_TABSET* tab, float dt);
    virtual void StartTabTransition(JIGSAW_TABSET* tab, bool instant);
    virtual bool IsTabMoving(JIGSAW_TABSET* tab);

    // --- Further operations ---------------------------------------------------------------
    // The piece's tab; null without a tab name or when none has that name.
    JIGSAW_TABSET* TabOf(const JigsawPiece* piece) const;
    JIGSAW_TABSET* FindTab(const std::string& name) const;
    JIGSAW_TRIGGER* FindTriggerFor(const std::string& tabName) const;

    // --- State ----------------------------------------------------------------------------
    // Owns its tab sets; names compared without regard to case.
    num::NamedSet<JIGSAW_TABSET*> tabs{true, true, false};
    std::vector<JIGSAW_TRIGGER*> triggers;
    bool slaveTriggers = false;
    bool exclusiveTriggers = false;
    bool inSetup = false;

protected:
    // The text that steers the entry: its arguments with CustomCorrectSprite, else its head.
    std::string SettingsText(const std::string& head, const std::string& args) const;
    void FreeTabs();
};

// One tab open at a time, chosen by triggers that name a tab; the others
// are hidden.
class HOMMinigameGenTabbedJigsaw : public HOMMinigameTabbedJigsaw {
public:
    explicit HOMMinigameGenTabbedJigsaw(HOMRoom* room);
    ~HOMMinigameGenTabbedJigsaw() override;

    bool SupportsReset() override { return enableReset; }
    void ReadSettings() override;
    void Close() override;
    void Reset(const MinigameResetItem* record) override;
    // The order forgets the tab sets the base frees.
    void SetupPieces() override;
    bool ForcesDragReturn() override { return false; }
    void ToggleTabByTrigger(JIGSAW_TRIGGER* trigger) override;
    void UpdateTabs() override;
    void OnTabSetAdded(JIGSAW_TABSET* tab) override;
    void StartTabTransition(JIGSAW_TABSET* tab, bool instant) override;

    virtual void OnTabsUpdating() {}
    virtual int32_t GetInitialTab() { return 0; }
    virtual int32_t FindTabIndex(const std::string& name);
    virtual void ShowTabPieces(JIGSAW_TABSET* tab, bool instant);

    JIGSAW_TABSET* CurrentTab() const;

    // In the order they were added.
    std::vector<JIGSAW_TABSET*> order;
    // -1 before the first update.
    int32_t current = -1;
    bool hidePieces = false;
};

// Triggers may also step: "prev" / "left", "next" / "right", "first", "last".
class HOMMinigameTabbedJigsawScroll : public HOMMinigameGenTabbedJigsaw {
public:
    explicit HOMMinigameTabbedJigsawScroll(HOMRoom* room);

    void ReadSettings() override;
    void Reset(const MinigameResetItem* record) override;
    void ToggleTabByTrigger(JIGSAW_TRIGGER* trigger) override;
    void UpdateTabs() override;
    int32_t FindTabIndex(const std::string& name) override;

    // With HideTriggers, triggers that lead nowhere or to the open tab are hidden.
    virtual void UpdateTriggerVisibility(bool instant);

    bool disableLoop = false;
    bool hideTriggers = false;
};

// Tabs named after the faces of a cube ("front", "right", "back", "left",
// "bottom", "top"); from a face, "left" and "right" lead to those faces,
// "up" to the back and "down" to the front.
class HOMMinigameTabbedJigsawCube : public HOMMinigameTabbedJigsawScroll {
public:
    static constexpr int32_t kFaces = 6;
    static const char* const kFaceNames[kFaces];
    struct Face {
        JIGSAW_TABSET* tab = nullptr;
        int32_t index = -1;
    };

    explicit HOMMinigameTabbedJigsawCube(HOMRoom* room);

    void UpdateTabs() override;
    int32_t GetInitialTab() override;
    int32_t FindTabIndex(const std::string& name) override;

    std::array<Face, kFaces> faces{};
};

} // namespace hom
