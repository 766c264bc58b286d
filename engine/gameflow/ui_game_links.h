#pragma once
// The links panel: entries read from "distro/game_links.lua" show other
// games with pictures and names; an entry leads either to a panel of
// further entries (shown as a popup) or to a web address, and entries with
// trailers fill a stream widget with their clips. Entries form a tree by
// their Parent names; an entry can be shown once something below it has
// an address. The controller attaches entries to screens as they load,
// keeps a back history of opened panels and stops the music while
// trailers may play. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/script/state_data_abstract.h"

namespace audio { class AudioManager; }
namespace ui {
class UIScrollList;
class UIStreamWidget;
class UIWidget;
}

namespace gameflow {

class UIPopup;

struct GameLinkInfo {
    static constexpr int32_t kUrlCount = 6;
    // The platform whose address this build opens.
    static constexpr int32_t kUrlIndex = 0;

    const std::string& Url() const { return urls[kUrlIndex]; }

    std::string name;
    std::string imageWidgetName;
    std::string textWidgetName;
    std::string text;
    std::string imageOff;
    std::string imageOver;
    std::string parent;
    std::string parentUI;
    std::string trailer;  // clip names split at ",", ";" and "|"
    std::string urls[kUrlCount];
    std::string uiFile;   // the panel "ui/<uiFile>.ui" this entry opens
    std::string closeBtn;
    std::vector<GameLinkInfo*> children; // in file order; not owned
    bool valid = false;
};

class GameLinkData : public script::StateDataAbstract<GameLinkInfo> {
public:
    static constexpr const char* kFolder = "distro/";
    static constexpr const char* kFile = "game_links.lua";
    static constexpr const char* kTable = "GameLinks";

    // Read on first use, with the link pass run.
    static GameLinkData& Get();

    // The records in file order.
    const std::vector<GameLinkInfo*>& Ordered() const { return ordered_; }
    uint32_t Count() const { return static_cast<uint32_t>(ordered_.size()); }
    // Links children to parents and works out which entries can be shown,
    // logging the ones that cannot. A cycle of Parent names is logged and
    // ends the pass.
    void LinkPass();
    // Reads the file again: the controller first lets go of every
    // reference to the old records; then the link pass runs again.
    void Reload();

protected:
    void LoadData() override;
    // The first entry of a name wins; a later one is dropped silently.
    void ReadEntry(const luaplus::Value& entry) override;

private:
    GameLinkData();
    // The entry whose Parent chain leads back to itself, or null.
    GameLinkInfo* FindParentCycle() const;

    std::vector<GameLinkInfo*> ordered_;
};

class UIGameLink {
public:
    static UIGameLink& Get();

    virtual ~UIGameLink();

    // --- Virtual operations -----------------------------------------------------

    // Registers the popup of every entry with a panel.
    virtual void RegisterPopups();
    // Shows the named entry and stops the music when any entry has trailers.
    virtual void ShowByName(const std::string& name);
    // While a popup is shown or asked for: true. Else the music comes back
    // (when it was stopped) and the answer is false.
    virtual bool Update(float dt);
    virtual void OnEntryClicked(int32_t event, ui::UIWidget* widget);
    virtual void OnTrailerClicked(int32_t event, ui::UIWidget* stream);
    // clip_started marks the playing trailer's entry picture, clip_ended
    // clears it.
    virtual void OnClipEvent(int32_t event, ui::UIWidget* stream);
    virtual void PrevTrailer(int32_t event, ui::UIWidget* widget);
    virtual void NextTrailer(int32_t event, ui::UIWidget* widget);
    virtual void SetClosable(bool on) { closable = on; }
    virtual bool IsClosable() const { return closable; }
    // Opens the entry's panel as a popup and fills it, or opens its address.
    virtual void ShowEntry(GameLinkInfo* entry);
    virtual void AttachEntry(ui::UIWidget* widget, GameLinkInfo* entry);
    virtual void SetupEntryWidgets(ui::UIWidget* widget, GameLinkInfo* entry);
    virtual void AddTrailers(ui::UIStreamWidget* stream, GameLinkInfo* entry, bool clear);

    // --- Operations ----------------------------------------------------------------

    // On: closing a panel opened from another one reopens that one.
    void SetListening(bool on);
    bool IsListening() const { return listening; }
    void OnPopupHidden(UIPopup* popup);
    // Attaches the entries shown directly on the panel; the UI manager
    // calls it for every panel it loads.
    static void AttachToPanel(ui::UIWidget* panel);
    // Drops every reference to the records about to be deleted: the
    // history, scroll-list items, clip user values and widget attachments.
    void ForgetEntries(const std::vector<GameLinkInfo*>& records);
    // The audio manager stopped and resumed; the program's unless set.
    audio::AudioManager& Audio() const;

    // --- State ------------------------------------------------------------------------

    std::vector<GameLinkInfo*> history; // newest last; not owned
    bool listening = false;
    bool hasTrailers = false;
    bool musicStopped = false;
    bool closable = false;
    audio::AudioManager* audio = nullptr;

protected:
    UIGameLink() = default;

private:
    // Opens the address when it is a web address; logs a refusal else.
    void OpenAddress(const GameLinkInfo& entry);
    // The popup's panel takes the entry's children and trailers.
    void FillPanel(ui::UIWidget* root, GameLinkInfo* entry);
    static void FillSlot(ui::UIScrollList* list, ui::UIWidget* slot, void* value, void* user);
    static void OnHidden(UIPopup* popup, void* subscriber, void* user);
    // The "trailers" stream below the widget's top ancestor with two
    // clips or more; null else.
    static ui::UIStreamWidget* TrailersOf(ui::UIWidget* widget);
    void StepTrailer(ui::UIWidget* widget, int32_t step);
};

} // namespace gameflow
