/*
 * Plays the bonus soundtrack from a list of rows and hands the music back to the game on closing.
 * Clicks end in StartItem, which starts a piece at once or leaves it pending until the switch
 * timer runs out in Tick. The pointer current is the piece that plays or is paused, pending the
 * one waiting, and both point to records the list owns. FillItem stores the widgets in those
 * records, so the code that plays music can update the rows directly.
 */
#include "hom/bonus/hom_ce_soundtrack_ui.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/audio_manager.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/bonus/bonus_content_enumerator.h"
#include "hom/bonus/hom_ce_content_data.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/save/hom_game_rms.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_ce_soundtrack_ui";
// The music position a slider may be dragged to is known only for music
// at least this long.
constexpr float kShortestMusic = 0.00001f;

void Assert() { LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---"; }

void ShowWidget(ui::UIWidget* widget, bool shown)
{
    if (widget)
        widget->SetVisible(shown);
}

} // namespace

HOMCESoundtrackUI::HOMCESoundtrackUI() : sounds_(nullptr) {}

HOMCESoundtrackUI::HOMCESoundtrackUI(HOMAudioManager& sounds) : sounds_(&sounds) {}

// Without a manager from the constructor, the shared one is looked up on each use rather than
// stored.
HOMAudioManager& HOMCESoundtrackUI::Sounds() const { return sounds_ ? *sounds_ : HOMAudioManager::Get(); }

void HOMCESoundtrackUI::OnLoaded(ui::UIWidget* root)
{
    list = static_cast<ui::UIScrollList*>(root->FindChildOfKind("scroll_list", ui::UIScrollList::kKind));
    if (list)
        list->SetItemCallback(ui::UIScrollList::kFill, &OnFill, this);
    BonusContentEnumerator::Get().SetKindEnabled(kBonusSoundtrack, true);
}

bool HOMCESoundtrackUI::OnShow(const std::string& /*text*/, void* /*object*/)
{
    // Both point to records of the previous opening, which the Clear below frees, so they have to
    // be dropped first.
    current = nullptr;
    pending = nullptr;
    if (!panel)
        list = nullptr;
    if (!list)
        return false;
    // The list owns the row records: clearing it frees the last opening's.
    list->Clear();
    for (SoundtrackInfo* entry : SoundtrackData::Get().GetAll()) {
        // A locked piece is listed only if it has a locked image to show.
        if (!IsAccessible(entry) && entry->imageLocked.empty())
            continue;
        auto* item = new SoundtrackItem;
        item->name = entry->name;
        item->entry = entry;
        list->AddItem(item, -1, true);
    }
    if (list->ItemCount() == 0 && ShowEmptyMessage(kBonusSoundtrack))
        return false;
    // Start gives the timer its length for later restarts, and the negative remaining time ends it
    // straight away, so the first piece chosen need not wait.
    switchTimer.Start(kSwitchSeconds);
    switchTimer.remaining = -1.0f;
    // Set only once the page really opens; a refused show has taken no music and gives none back.
    holdsMusic_ = true;
    return true;
}

void HOMCESoundtrackUI::Close()
{
    HOMCEPopupBase::Close();
    // OnClosed calls this as well. The flag in GiveBackMusic lets whichever comes first do the
    // work and turns the second into a no-op.
    GiveBackMusic();
}

void HOMCESoundtrackUI::OnClosed() { GiveBackMusic(); }

void HOMCESoundtrackUI::GiveBackMusic()
{
    if (!holdsMusic_)
        return;
    holdsMusic_ = false;
    // Comes before current is cleared, because outside a game state it needs current to know
    // whether this page has a piece to stop.
    RestoreGameMusic();
    if (current)
        ResetItem(current);
    current = nullptr;
}

void HOMCESoundtrackUI::RestoreGameMusic()
{
    HOMAudioManager& sounds = Sounds();
    HOMGameState* active = HOMGameState::GetActive();
    // The active game state must also be the one the flow manager is in; otherwise its music is
    // not started.
    if (active && active == gameflow::GameFlowManager::Get().GetCurrentState()) {
        sounds.PlayMusic(active->GetMusicName(), "");
        sounds.ResumeMusic(false);
        return;
    }
    // Outside a game state the game's own music is whatever a new track of
    // it is; the piece this page played would otherwise go on playing.
    if (current)
        sounds.StopMusic();
    sounds.ResumeMusic(true);
}

// --- Rows ------------------------------------------------------------------------------------

void HOMCESoundtrackUI::OnFill(ui::UIScrollList*, ui::UIWidget* row, void* value, void* self)
{
    if (!row || !value || !self)
        return Assert();
    static_cast<HOMCESoundtrackUI*>(self)->FillItem(row, static_cast<SoundtrackItem*>(value));
}

void HOMCESoundtrackUI::FillItem(ui::UIWidget* row, SoundtrackItem* item)
{
    if (!row || !item)
        return Assert();
    const bool locked = !IsAccessible(item->entry);
    // A row can be filled while its piece is playing, so the widgets are set from the record and
    // not simply to their idle look.
    const bool playing = !locked && item->playing;
    item->stopButton = row->FindChild("soundtrack_stop");
    item->slider = dynamic_cast<ui::UISliderBase*>(row->FindChild("soundtrack_slider"));
    item->sliderBackground = row->FindChild("soundtrack_slider_bg");
    item->playButton = row->FindChild("soundtrack_play");
    if (item->stopButton) {
        ShowWidget(item->stopButton, playing);
        // A locked row gets null callbacks, which also removes those an earlier fill may have left
        // on the widget.
        item->stopButton->SetEventCallback(ui::kEventLmbRelease, locked ? nullptr : this,
                                           locked ? nullptr : &OnStopClick);
        if (!locked)
            UpdateStopImages(item);
    }
    if (item->slider) {
        ShowWidget(item->slider, playing);
        item->slider->SetEventCallback(ui::kEventSliderChange, locked ? nullptr : this,
                                       locked ? nullptr : &OnSliderChange);
        // OnSliderChange reads the record straight from the slider. The list owns it, so the
        // widget must not free it too; the same holds for the row below.
        item->slider->userData = item;
        item->slider->ownsUserData = false;
    }
    ShowWidget(item->sliderBackground, playing);
    if (item->playButton) {
        item->playButton->SetActive(!item->playing);
        // Bound for locked rows as well, since a click there leads to the purchase offer or the
        // locked message.
        item->playButton->SetEventCallback(ui::kEventLmbRelease, this, &OnPlayClick);
        item->playButton->SetImage(ui::UIWidget::kSpriteOff, locked ? item->entry->imageLocked : item->entry->imageOff);
        item->playButton->SetImage(ui::UIWidget::kSpriteOver, locked ? "" : item->entry->imageOn);
    }
    if (ui::UIWidget* title = row->FindChild("soundtrack_title"))
        title->SetText(locked ? "" : item->entry->title);
    row->userData = item;
    row->ownsUserData = false;
}

HOMCESoundtrackUI::SoundtrackItem* HOMCESoundtrackUI::ItemOf(ui::UIWidget* widget) const
{
    // The row is the list's child the widget lies in; it carries the record.
    for (ui::UIWidget* w = widget; w && list; w = w->GetParent())
        if (w->GetParent() == list)
            return static_cast<SoundtrackItem*>(w->userData);
    return nullptr;
}

void HOMCESoundtrackUI::UpdateStopImages(SoundtrackItem* item)
{
    if (!item || !item->stopButton)
        return;
    const char* image = item->paused ? "btn_stop" : "btn_play";
    // Counts from the off state to the click state, so the sprite states must keep consecutive
    // values.
    for (int32_t state = ui::UIWidget::kSpriteOff; state <= ui::UIWidget::kSpriteClick; ++state)
        item->stopButton->SetImage(state, image);
}

// Returns a row to its idle look. pausedAt is left alone, but with paused cleared it is no longer
// used for resuming.
void HOMCESoundtrackUI::ResetItem(SoundtrackItem* item)
{
    ShowWidget(item->stopButton, false);
    ShowWidget(item->sliderBackground, false);
    ShowWidget(item->slider, false);
    if (item->slider)
        item->slider->SetValue(0.0f);
    if (item->playButton)
        item->playButton->SetActive(true);
    item->playing = false;
    item->paused = false;
}

// --- Playing ---------------------------------------------------------------------------------

void HOMCESoundtrackUI::StartItem(SoundtrackItem* item, bool force)
{
    // While the delay runs, a new choice replaces the waiting one and starts the delay again. With
    // A playing, quick clicks on B and then C leave C alone waiting, and B is not heard.
    if (!force && SwitchRuns()) {
        pending = item;
        switchTimer.Restart();
        return;
    }
    StartNow(item);
}

void HOMCESoundtrackUI::StartNow(SoundtrackItem* item)
{
    // OnEnableMusic passes on pending, which may be null by then.
    if (!item)
        return;
    // A paused current piece continues where it was paused.
    const bool resuming = item == current && item->paused;
    // Taken, like resuming, before ResetItem below, which clears the paused flag when the current
    // piece is the one being resumed.
    const float resumeAt = item->pausedAt;
    if (current) {
        // The piece is already playing, so it carries on without a restart and a waiting choice is
        // dropped.
        if (current == item && !item->paused) {
            pending = nullptr;
            return;
        }
        ResetItem(current);
    }
    ShowWidget(item->stopButton, true);
    ShowWidget(item->sliderBackground, true);
    ShowWidget(item->slider, true);
    if (item->playButton)
        item->playButton->SetActive(false);
    item->playing = true;
    item->paused = false;
    UpdateStopImages(item);
    HOMAudioManager& sounds = Sounds();
    sounds.PlayMusic(item->name, "");
    sounds.ResumeMusic(false);
    // Set after PlayMusic, because the position applies to the piece now playing.
    if (resuming)
        sounds.SetMusicPosition(resumeAt);
    // Starting a piece opens a new delay, so the next choice has to wait for it.
    switchTimer.Restart();
    current = item;
    pending = nullptr;
}

void HOMCESoundtrackUI::OnPlayClick(void* self, int32_t, ui::UIWidget* widget)
{
    auto* owner = static_cast<HOMCESoundtrackUI*>(self);
    if (SoundtrackItem* item = owner->ItemOf(widget))
        owner->OnPlayButton(item);
}

void HOMCESoundtrackUI::OnPlayButton(SoundtrackItem* item)
{
    if (!item)
        return;
    if (!IsAccessible(item->entry)) {
        // The answer is known to be no, so PickEntry is used here just for its offer or message.
        PickEntry(kBonusSoundtrack, item->entry, false);
        return;
    }
    // A waiting piece counts as the player's latest choice, ahead of the one playing. Asking for
    // that same piece again does nothing, which includes a paused current one: its stop button
    // resumes it.
    SoundtrackItem* waiting = pending ? pending : current;
    if (waiting != item)
        RequestPlay(item);
}

void HOMCESoundtrackUI::RequestPlay(SoundtrackItem* item)
{
    // With the music silent the player is asked first. The piece is kept in pending for the
    // answer: OnYes starts it and OnNo drops it.
    if (Sounds().IsMusicSilent()) {
        pending = item;
        HOMPopupManager::Get().ShowYesNo("Enable_music_txt", {this, &OnYes}, {this, &OnNo}, false, u"YES_TXT",
                                         u"NO_TXT", true, true);
        return;
    }
    StartItem(item, false);
}

void HOMCESoundtrackUI::OnYes(void* self, int32_t, ui::UIWidget*)
{
    static_cast<HOMCESoundtrackUI*>(self)->OnEnableMusic();
}

// Left waiting, the row would count as pending and its button would do
// nothing from then on.
void HOMCESoundtrackUI::OnNo(void* self, int32_t, ui::UIWidget*)
{
    static_cast<HOMCESoundtrackUI*>(self)->pending = nullptr;
}

void HOMCESoundtrackUI::OnEnableMusic()
{
    GameRMS* store = HOMGameRMS::Get();
    // The stored default is held to 0 to 100, so 130 becomes 100; without a store the volume is
    // 100.
    const float volume = std::clamp(store ? store->GetDefaultMusicVolume() : 100.0f, 0.0f, 100.0f);
    if (store)
        store->SetMusicVolume(volume);
    HOMAudioManager& sounds = Sounds();
    // The store and the audio layer are set separately: the first keeps the value, the second
    // makes it heard.
    sounds.GetLayer().GetAudio().SetMusicVolume(static_cast<int32_t>(volume));
    sounds.FadeMusicVolume(false);
    // Forced, so the piece the player agreed to does not wait for the switch delay.
    StartItem(pending, true);
}

void HOMCESoundtrackUI::OnStopClick(void* self, int32_t, ui::UIWidget* widget)
{
    auto* owner = static_cast<HOMCESoundtrackUI*>(self);
    if (SoundtrackItem* item = owner->ItemOf(widget))
        owner->OnStopButton(item);
}

// Pauses or resumes by turns: the first press stops the music and notes the position, the next one
// plays from there.
void HOMCESoundtrackUI::OnStopButton(SoundtrackItem* item)
{
    if (!item || !item->playing)
        return;
    if (!item->paused) {
        HOMAudioManager& sounds = Sounds();
        // Read before StopMusic, while the piece still has a position.
        item->pausedAt = sounds.GetMusicPosition();
        sounds.StopMusic();
        item->paused = true;
        UpdateStopImages(item);
        return;
    }
    // Within the switch delay the piece waits for it like any other start.
    StartItem(item, false);
}

void HOMCESoundtrackUI::OnSliderChange(void* self, int32_t, ui::UIWidget* widget)
{
    if (widget)
        static_cast<HOMCESoundtrackUI*>(self)->OnSliderChanged(static_cast<SoundtrackItem*>(widget->userData));
}

void HOMCESoundtrackUI::OnSliderChanged(SoundtrackItem* item)
{
    // The position belongs to whatever music is playing, so the slider acts only for the current
    // piece and not while a switch is under way.
    if (!item || !item->playing || !item->slider || SwitchRuns() || pending || item != current)
        return;
    HOMAudioManager& sounds = Sounds();
    const float length = sounds.GetMusicLength();
    if (length < kShortestMusic || item->paused)
        return;
    // The slider's value is a fraction of the length: 0.25 in a piece of 200 goes to 50.
    sounds.SetMusicPosition(item->slider->GetValue() * length);
}

void HOMCESoundtrackUI::Tick(float dt)
{
    // The slider follows the music unless the player is dragging it, as it would otherwise be
    // pulled back under the pointer.
    if (current && current->playing && current->slider && !current->slider->dragging) {
        HOMAudioManager& sounds = Sounds();
        const float length = sounds.GetMusicLength();
        const float position = sounds.GetMusicPosition();
        // Position 30 in a piece of 120 puts the slider at 0.25. An unknown length or a negative
        // position leaves it where it was.
        if (length > 0.0f && position >= 0.0f)
            current->slider->SetValue(position / length);
    }
    if (!SwitchRuns())
        return;
    switchTimer.Advance(dt);
    // Goes on only in the tick in which the delay runs out, and only if a piece is waiting.
    if (SwitchRuns() || !pending)
        return;
    // The waiting piece may be the one already playing, and then nothing needs to start. A paused
    // one does go through StartNow, which resumes it.
    if (pending == current && !pending->paused)
        pending = nullptr;
    else
        StartNow(pending);
}

} // namespace hom
