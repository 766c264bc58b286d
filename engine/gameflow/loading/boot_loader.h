#pragma once
// The boot pages of the start-up: logos and videos read from
// "distro/distro.lua" (global array "Pages"), shown one at a time, each
// faded in, held and faded out, and skipped by a key or a click where that
// is allowed. The loading screen updates it once per tick while the pages
// run and lets it draw and present its own frames; it pumps the window's
// messages itself and finishes after the last page or when the window is
// closed. The page after the current one is made as soon as that one shows
// and drawn once under its first frame, wholly covered: opening its picture
// or clip and the renderer's first drawing of it fall in a frame whose
// picture does not depend on them, not in the next page's first frame.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gameflow/loading/boot_loader_state.h"
#include "engine/gameflow/loading/boot_page.h"
#include "engine/input/keyboard_listener.h"
#include "engine/input/mouse_listener.h"

namespace gameflow {

class BootLoader : public input::KeyboardListener, public input::MouseListener {
public:
    using PageCallback = void (*)(void* data);

    static constexpr const char* kPagesFile = "distro/distro.lua";

    // Both input faces stay off until the first update.
    explicit BootLoader(bool skipAllowed);
    ~BootLoader() override;

    // The pages of the file; none (logged) when it cannot be read.
    void LoadPages(const std::string& file);
    // One tick: the audio, the current page, the next page when it is done,
    // the window's sleep and messages.
    void Update();
    // The current page on a black frame of its own, presented.
    void Render();
    // Called before the page draws (the loading screen's panels).
    void SetPrePageCallback(PageCallback function, void* data);
    // At most one skip per page, and only one the page accepts.
    void RequestSkip();

    bool IsFinished() const { return finished; }
    const std::vector<BootPage>& Pages() const { return pages; }
    BootLoaderState* CurrentPage() const { return current.get(); }
    // The page made ahead to follow the current one; null after the last.
    BootLoaderState* NextPage() const { return next.get(); }

    // --- Input: a released key or mouse button asks for a skip ---------------

    void OnKeyUp(const input::KeyState& key) override;
    void OnRelease(Button button, Pointer pointer) override;

    std::vector<BootPage> pages;
    std::unique_ptr<BootLoaderState> current;
    int32_t pageIndex = -1;
    std::unique_ptr<BootLoaderState> next;
    bool nextDrawn = false; // once, covered, under the current page
    bool finished = false;
    bool skipEnabled;
    bool skipRequested = false;
    std::vector<int32_t> skipKeys; // empty: any key skips
    bool pageEnded = false;
    float lastUpdateTime = -1.0f;

private:
    // Page i (the one made ahead when it is that), then the page after it
    // made ahead; finished past the end.
    void ShowPage(int32_t index);
    // Page i, or the first page from i on that can be made (the others are
    // dropped from the list); null past the end.
    std::unique_ptr<BootLoaderState> MakePage(int32_t index);
    void EnableInput(bool on);

    PageCallback prePage_ = nullptr;
    void* prePageData_ = nullptr;
};

} // namespace gameflow
