#pragma once
// The story tab with animated page turns. The arrows capture the page on
// show, turn the journal, capture the new page and play a page flip between
// the two. Clicks that come while a turn runs are queued and replayed one
// at a time, each hurried while more wait; a close waits for the running
// turn (a second close hurries it). The turn is drawn by a helper widget
// inserted among the journal panel's children, at its place in their
// drawing order.
#include <deque>
#include <memory>

#include "hom/journal/hom_journal_flip.h"
#include "hom/journal/hom_journal_story_tab.h"

namespace hom {

class HOMJournalStoryTabFlipUI;

// Draws nothing itself: its turn among the panel's children draws the
// owner's page flip.
class HOMJournalUIHelper : public ui::UIWidget {
public:
    static constexpr const char* kName = "__HOM_JOURNAL_UI_HELPER_";

    explicit HOMJournalUIHelper(HOMJournalTabUI* owner);
    ~HOMJournalUIHelper() override;

    bool Render(bool force) override;

    HOMJournalTabUI* owner; // not owned; null once the owner is gone
};

class HOMJournalStoryTabFlipUI : public HOMJournalStoryTabUI {
public:
    using HOMJournalStoryTabUI::HOMJournalStoryTabUI;
    // Deletes the flip and leaves the helper widget without an owner.
    ~HOMJournalStoryTabFlipUI() override;

    void Show(const std::string& entryName, int32_t entryIndex) override;
    void ReleaseResources(bool isCurrent) override;
    void Update(float dt) override;
    void RenderInPanel(const math::Vec2& pos, float alpha) override;
    void BindWidgets() override;
    bool IsBusy() override;
    void OnClose() override;
    void OnRightArrow() override;
    void OnLeftArrow() override;
    virtual std::string GetFlipAreaName() { return "flip_bg"; }
    virtual std::string GetFlipSound() { return "journal_page_flip"; }
    virtual std::string GetFlipStyle() { return "book"; }
    // The panel child the helper widget goes in front of; empty appends it.
    virtual std::string GetHelperPosition() { return ""; }
    virtual bool CreatesFlipOnShow() { return false; }

    HOMJournalPageFlip* GetFlip() const { return flip.get(); }
    const std::deque<int32_t>& GetQueue() const { return queue; }
    float GetTurnTime() const { return turnTime; }
    bool IsClosePending() const { return closePending; }

    // Seconds of a page turn from the named constant, kept to what a player
    // can wait for: 1 for a value that is no number, else clamped to
    // kMinTurnTime..kMaxTurnTime, each change logged.
    static constexpr float kMinTurnTime = 0.05f;
    static constexpr float kMaxTurnTime = 10.0f;
    static float BoundTurnTime(float seconds);

protected:
    // Makes the flip of the style (the "default" kind for an unknown one)
    // and reads the turn time; only while a flip is needed.
    void CreateFlip();
    // One animated turn, forward or back.
    void Turn(bool forward);
    bool Flipping() const { return flip && flip->IsFlipping(); }

    std::unique_ptr<HOMJournalPageFlip> flip;
    ui::UIWidget* flipArea = nullptr;
    math::Vec2 flipPosition{0.0f, 0.0f};
    std::deque<int32_t> queue; // +1 forward, -1 back
    float turnTime = 1.0f;
    bool closePending = false;
    bool needsFlip = true;
    HOMJournalUIHelper* helper = nullptr; // the panel's
};

} // namespace hom
