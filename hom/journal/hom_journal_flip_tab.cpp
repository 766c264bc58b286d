/*
 * Runs the story tab's animated turns and holds back clicks and closing while one plays.
 * BindWidgets puts the helper into the panel and creates the flip, unless that is left to Show. An
 * arrow goes through Turn, which starts a turn or queues the click; Update then replays the queue,
 * advances the flip and carries out a pending close. Drawing comes back through the helper, whose
 * Render calls RenderInPanel on its owner.
 */
#include "hom/journal/hom_journal_flip_tab.h"

#include <algorithm>
#include <cmath>

#include "engine/script/script_constants.h"
#include "engine/util/log.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/journal/hom_journal.h"

namespace hom {

namespace {

constexpr const char* kFlipTimeConstant = "PAGE_FLIP_TIME";
constexpr const char* kConstantsFile = "infos/constants.lua";

} // namespace

HOMJournalUIHelper::HOMJournalUIHelper(HOMJournalTabUI* tab) : ui::UIWidget(nullptr, kName), owner(tab) {}

HOMJournalUIHelper::~HOMJournalUIHelper() = default;

bool HOMJournalUIHelper::Render(bool)
{
    if (owner)
        owner->RenderInPanel(math::Vec2(0.0f, 0.0f), 1.0f);
    return false;
}

// BindWidgets also picks up a helper that is already in the panel and may belong to another tab,
// so only one that points here loses its owner.
HOMJournalStoryTabFlipUI::~HOMJournalStoryTabFlipUI()
{
    // The panel outlives the tab and keeps its helper.
    if (helper && helper->owner == this)
        helper->owner = nullptr;
}

float HOMJournalStoryTabFlipUI::BoundTurnTime(float seconds)
{
    // std::clamp hands a NaN straight back, since its comparisons are false, so NaN is caught
    // first and becomes 1. Otherwise 0 gives 0.05 and 25 gives 10.
    const float bounded = std::isnan(seconds) ? 1.0f : std::clamp(seconds, kMinTurnTime, kMaxTurnTime);
    if (!(bounded == seconds))
        LOG_MSG(util::MSG_BADDATA, "hom_journal_flip_tab") << kConstantsFile << ": " << kFlipTimeConstant << " = "
                                                          << seconds << " is out of range; page turns take "
                                                          << bounded << " s";
    return bounded;
}

void HOMJournalStoryTabFlipUI::CreateFlip()
{
    // The flag is cleared at the end, so binding again keeps the existing flip; Show raises it
    // when a new one is wanted.
    if (!needsFlip)
        return;
    flip.reset(GetJournalPageFlipFactory().Create(GetFlipStyle(), this));
    if (!flip)
        flip.reset(GetJournalPageFlipFactory().Create("default", this));
    if (flip)
        flip->Init();
    turnTime = BoundTurnTime(script::ScriptConstants::Instance().GetFloat(kFlipTimeConstant, 1.0f));
    needsFlip = false;
}

void HOMJournalStoryTabFlipUI::BindWidgets()
{
    HOMJournalStoryTabUI::BindWidgets();
    if (!panel)
        return;
    helper = dynamic_cast<HOMJournalUIHelper*>(panel->FindChild(HOMJournalUIHelper::kName));
    // Looked up again without the cast: a child with this name but another type leaves helper
    // null, and must not get a second child of the same name beside it.
    if (!panel->FindChild(HOMJournalUIHelper::kName)) {
        auto* made = new HOMJournalUIHelper(this);
        const std::string next = GetHelperPosition();
        const bool added = next.empty() ? panel->AddChild(made) : panel->AddChildAt(made, false, next);
        if (added)
            helper = made;
        else
            delete made;
    } else if (helper && !helper->owner) {
        // A screen made again: the helper its old tab left takes this one.
        helper->owner = this;
    }
    flipArea = panel->FindChild(GetFlipAreaName());
    if (CreatesFlipOnShow()) {
        if (flipArea)
            flipPosition = flipArea->GetPos();
        return;
    }
    CreateFlip();
    if (flip) {
        if (flipArea)
            flip->SetRect(flipArea->GetPos(), flipArea->GetSize());
        else
            flip->SetRect(math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
    }
}

void HOMJournalStoryTabFlipUI::Show(const std::string& entryName, int32_t entryIndex)
{
    if (CreatesFlipOnShow() && !flip) {
        needsFlip = true;
        CreateFlip();
        if (flip) {
            if (flipArea)
                flip->SetRect(flipPosition, flipArea->GetSize());
            else
                flip->SetRect(math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
        }
    }
    HOMJournalStoryTabUI::Show(entryName, entryIndex);
    if (flip && panel) {
        flip->CaptureBack(panel, GetFlipAreaName());
        flip->CaptureFront(panel, GetFlipAreaName());
    }
    closePending = false;
}

void HOMJournalStoryTabFlipUI::ReleaseResources(bool)
{
    // Show makes a flip dropped here again. One made in BindWidgets has to stay, since Show would
    // not replace it.
    if (CreatesFlipOnShow())
        flip.reset();
}

void HOMJournalStoryTabFlipUI::RenderInPanel(const math::Vec2& pos, float alpha)
{
    if (pageArea && pageArea->IsVisible() && Flipping())
        flip->Render(pos, alpha);
}

bool HOMJournalStoryTabFlipUI::IsBusy() { return Flipping(); }

void HOMJournalStoryTabFlipUI::OnClose()
{
    if (Flipping() && closePending)
        flip->Finish();
    closePending = true;
}

void HOMJournalStoryTabFlipUI::OnRightArrow() { Turn(true); }

void HOMJournalStoryTabFlipUI::OnLeftArrow() { Turn(false); }

void HOMJournalStoryTabFlipUI::Turn(bool forward)
{
    HOMJournal* journal = HOMJournal::GetCurrent();
    // The journal moves as soon as a turn starts, so this test already sees the page being turned
    // to. Standing at 3 of 5, three quick clicks move to 4 and queue two; the first replay reaches
    // 5 and the second stops here.
    if (!journal || (forward ? journal->IsAtLast() : journal->IsAtFirst()))
        return;
    if (Flipping()) {
        flip->Finish();
        queue.push_back(forward ? 1 : -1);
        return;
    }
    // The page that comes first in page order is the front.
    if (flip)
        forward ? flip->CaptureFront(panel, GetFlipAreaName()) : flip->CaptureBack(panel, GetFlipAreaName());
    // The journal moves and the panel is refreshed between the two captures; otherwise both sides
    // of the turn would hold the same page.
    if (forward)
        journal->NextPage();
    else
        journal->PrevPage();
    RefreshPage();
    if (flip) {
        forward ? flip->CaptureBack(panel, GetFlipAreaName()) : flip->CaptureFront(panel, GetFlipAreaName());
        flip->Start(forward, turnTime);
    }
    const std::string sound = GetFlipSound();
    if (!sound.empty())
        HOMAudioManager::Get().PlaySoundAtVolume(sound, 1.0f);
}

void HOMJournalStoryTabFlipUI::Update(float dt)
{
    if (HOMJournal* journal = HOMJournal::GetCurrent())
        journal->Update(dt);
    if (flip) {
        if (!flip->IsFlipping() && !queue.empty()) {
            const int32_t next = queue.front();
            if (next <= 0)
                OnLeftArrow();
            else
                OnRightArrow();
            // No turn was running, so the replay queued nothing itself and the front is still the
            // click just handled.
            queue.pop_front();
            if (!queue.empty())
                flip->Finish();
        }
        flip->Update(dt);
    } else {
        queue.clear();
    }
    // Tested after the flip has advanced: if that ended the turn, the close goes ahead and clicks
    // still queued are dropped.
    if (closePending && !Flipping()) {
        if (HOMJournalUI* screen = HOMJournalUI::Get())
            screen->Close();
        closePending = false;
        queue.clear();
    }
}

} // namespace hom
