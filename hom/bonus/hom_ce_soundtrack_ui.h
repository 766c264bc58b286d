#pragma once
// The soundtrack page of the bonus area, "soundtrack_ce": a row per piece
// of the game's music, with a play button, a pause button, a position
// slider and a title. One piece plays at a time. A new piece starts at
// most once every half second: a click within that time is remembered and
// started when the time is up, so that of quick clicks only the last one
// plays. With the music volume at 0 the player first asks whether to turn
// the music on. A paused piece continues where it was paused. Closing the
// page gives the game its own music back.
#include <string>

#include "engine/math/counter.h"
#include "hom/bonus/hom_ce_popup_base.h"

namespace ui {
class UIScrollList;
class UISliderBase;
} // namespace ui

namespace hom {

class HOMAudioManager;
struct SoundtrackInfo;

class HOMCESoundtrackUI : public HOMCEPopupBase {
public:
    static constexpr const char* kName = "soundtrack_ce";
    static constexpr float kSwitchSeconds = 0.5f;

    // One row's state; the list owns the records it shows.
    struct SoundtrackItem {
        std::string name;
        bool playing = false; // the current piece, playing or paused
        bool paused = false;
        ui::UIWidget* playButton = nullptr;
        ui::UIWidget* stopButton = nullptr;
        ui::UISliderBase* slider = nullptr;
        ui::UIWidget* sliderBackground = nullptr;
        SoundtrackInfo* entry = nullptr; // the table's
        float pausedAt = 0.0f;           // seconds
    };

    // Plays on the process's music, or on the given manager's.
    HOMCESoundtrackUI();
    explicit HOMCESoundtrackUI(HOMAudioManager& sounds);

    std::string GetName() const override { return kName; }
    void OnLoaded(ui::UIWidget* root) override;
    // A row for every open piece and every locked one with a locked image;
    // with none, the empty-list message when the text table has one (and
    // the page stays closed). False without a list.
    bool OnShow(const std::string& text, void* object) override;
    // The game's music back, the current row reset.
    void Close() override;
    // The same when the page was closed without Close (the back key, a
    // click beside it).
    void OnClosed() override;
    // The slider follows the music; the switch delay runs out.
    void Tick(float dt) override;
    virtual bool IsAccessible(const CEContentInfo* entry) { return IsBonusContentAvailable(entry); }
    // The active game state's music when it is the current state, else a
    // new track of the game's music.
    virtual void RestoreGameMusic();
    virtual void UpdateStopImages(SoundtrackItem* item);

    void FillItem(ui::UIWidget* row, SoundtrackItem* item);
    void OnPlayButton(SoundtrackItem* item);
    // Pauses the current piece, or continues the paused one.
    void OnStopButton(SoundtrackItem* item);
    void OnSliderChanged(SoundtrackItem* item);
    // The answer yes to turning the music on: the store's default volume,
    // then the waiting piece at once.
    void OnEnableMusic();

    ui::UIScrollList* list = nullptr;
    SoundtrackItem* current = nullptr;
    SoundtrackItem* pending = nullptr;
    math::Counter switchTimer;

private:
    void ResetItem(SoundtrackItem* item);
    // Starts the piece, or with the switch delay running (unless forced)
    // remembers it for when the delay is up.
    void StartItem(SoundtrackItem* item, bool force);
    // Starts it now: the current row is reset, the piece plays (a paused
    // current one from where it was paused), the delay starts again.
    void StartNow(SoundtrackItem* item);
    void RequestPlay(SoundtrackItem* item);
    bool SwitchRuns() const { return !switchTimer.IsExpired(); }
    // Once per opening: the game's music back, the current row reset.
    void GiveBackMusic();

    static void OnFill(ui::UIScrollList* list, ui::UIWidget* row, void* value, void* self);
    static void OnPlayClick(void* self, int32_t event, ui::UIWidget* widget);
    static void OnStopClick(void* self, int32_t event, ui::UIWidget* widget);
    static void OnSliderChange(void* self, int32_t event, ui::UIWidget* widget);
    static void OnYes(void* self, int32_t event, ui::UIWidget* widget);
    static void OnNo(void* self, int32_t event, ui::UIWidget* widget);
    // The row record of a row's widget, or null.
    SoundtrackItem* ItemOf(ui::UIWidget* widget) const;
    HOMAudioManager& Sounds() const;

    HOMAudioManager* sounds_; // null: the process's
    bool holdsMusic_ = false;  // shown, and the music not given back yet
};

} // namespace hom
