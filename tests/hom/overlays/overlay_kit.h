#pragma once
// Scripted overlays that note what the stack does to them, a show/hide
// animation kind of a given length registered with the animation factory,
// and a fixture that hears the stack's four channels and leaves the stack,
// the engine's popups and the factory empty again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_manager.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "tests/support/demo_files.h"
#include "tests/support/memory_script_source.h"

namespace overlaykit {

// Opens what waits on the stack, then closes and deletes every overlay.
inline void DrainStack()
{
    HOMPopupManager& manager = HOMPopupManager::Get();
    for (int frame = 0; frame < 100 && (manager.HasEntries() || manager.HasRequests()); ++frame) {
        manager.Tick(0.1f);
        manager.CloseAll(false);
        manager.Tick(0.1f);
    }
}

// Frames of the overlay stack until the test holds; false at the deadline.
template <typename Test> bool TickStackUntil(const Test& test)
{
    for (int frame = 0; frame < 600; ++frame) {
        if (test())
            return true;
        HOMPopupManager::Get().Tick(0.05f);
    }
    return test();
}

using Journal = std::vector<std::string>;

struct Script {
    bool blocksBelow = true;
    bool closesOthers = false;
    bool replacesSameType = false;
    bool opensImmediately = false;
    bool canDelete = true;
    bool runsUnderModal = false;
    bool fullscreen = false;
    bool takes = true; // the input handlers' answer
    int32_t hint = 0;
};

class ScriptedOverlay : public hom::HOMOverlay {
public:
    ScriptedOverlay(const std::string& name, Journal& journal, Script settings = {}, int32_t kind = kBase)
        : HOMOverlay(name, nullptr), script(settings), journal_(journal)
    {
        type = kind;
    }
    ~ScriptedOverlay() override { Note("deleted"); }

    bool IsFullscreen() override { return script.fullscreen; }
    bool ClosesOthers() override { return script.closesOthers; }
    bool ReplacesSameType() override { return script.replacesSameType; }
    bool BlocksBelow() override { return script.blocksBelow; }
    bool OpensImmediately() override { return script.opensImmediately; }
    bool CanDelete() override { return script.canDelete; }
    bool RunsUnderModalPopup() override { return script.runsUnderModal; }
    void Open(const std::string& openAnimation, const std::string& backdropSpec) override
    {
        Note("open");
        HOMOverlay::Open(openAnimation, backdropSpec);
    }
    void Close(const std::string& closeAnimation) override
    {
        Note("close");
        HOMOverlay::Close(closeAnimation);
    }
    void Tick(float dt) override
    {
        if (dt > 0.0f)
            Note("tick");
        HOMOverlay::Tick(dt);
    }
    void TickFrozen() override
    {
        Note("frozen");
        HOMOverlay::Tick(0.0f);
    }
    bool OnClick(const math::Vec2&, int32_t) override { return Answer("click"); }
    bool OnKeyDown(int32_t) override { return Answer("key"); }
    bool OnMouseMove(const math::Vec2&, const math::Vec2&) override { return Answer("move"); }
    int32_t Hint(int32_t) override
    {
        Note("hint");
        return script.hint;
    }

    Script script;

private:
    void Note(const std::string& what) { journal_.push_back(name + " " + what); }
    bool Answer(const std::string& what)
    {
        Note(what);
        return script.takes;
    }
    Journal& journal_;
};

// "slide[seconds]": ends once its seconds have passed, twice as fast once
// skipped.
class SlideAnim : public hom::HOMOverlayAnim {
public:
    SlideAnim(hom::HOMOverlay* overlay, float seconds) : HOMOverlayAnim(overlay) { counter.Start(seconds); }
    float GetSkipSpeed() const override { return 2.0f; }
};

class StackTest : public ::testing::Test {
protected:
    StackTest()
    {
        hom::HOMOverlayAnimFactory::Get().Register("slide", &MakeSlide, true);
        stack.OverlayAdded.Subscribe(this, &Heard, const_cast<char*>("added"));
        stack.OverlayOpened.Subscribe(this, &Heard, const_cast<char*>("opened"));
        stack.OverlayClosing.Subscribe(this, &Heard, const_cast<char*>("closing"));
        stack.OverlayRemoved.Subscribe(this, &Heard, const_cast<char*>("removed"));
    }
    ~StackTest() override
    {
        for (auto* channel : {&stack.OverlayAdded, &stack.OverlayOpened, &stack.OverlayClosing, &stack.OverlayRemoved})
            channel->Unsubscribe(this);
        // Every overlay and request goes; the deleted ones note it in a
        // journal that is still there. Overlays of the real kinds a test
        // pushes beside the scripted ones may be deleted as they are.
        auto mayDelete = [](hom::HOMOverlay* overlay) {
            if (auto* scripted = dynamic_cast<ScriptedOverlay*>(overlay))
                scripted->script.canDelete = true;
        };
        for (const auto& entry : stack.entries)
            mayDelete(entry.overlay);
        for (hom::HOMOverlay* overlay : stack.deferredDeletes)
            mayDelete(overlay);
        for (int32_t i = 0; i < 10 && (stack.HasRequests() || stack.HasEntries() || !stack.deferredDeletes.empty()); ++i) {
            stack.CloseAll(false);
            stack.Tick(0.1f);
        }
        stack.CloseAll(false);
        stack.Tick(0.1f);
        hom::HOMOverlayAnimFactory::Get().Register("slide", nullptr, true);
        gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
        popups.yesCallback = {};
        popups.noCallback = {};
        popups.showRequests.Clear();
        popups.hideRequests.Clear();
        ui::UIManager::Get().ClearAll();
        stack.Tick(0.0f);
    }

    ScriptedOverlay* Make(const std::string& name, Script settings = {}, int32_t kind = hom::HOMOverlay::kBase)
    {
        return new ScriptedOverlay(name, journal, settings, kind);
    }
    // The journal since the last call.
    Journal Take()
    {
        Journal taken;
        taken.swap(journal);
        return taken;
    }
    // The engine's Yes/No box shown, as the engine's frame shows it.
    void ShowModalPopup()
    {
        files.Put("ui/Yesno.ui", testkit::ReadDemoFile("ui/yesno.ui"));
        gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
        ASSERT_NE(popups.ShowYesNo(u"Go on?", {}, {}, true, u"YES", u"NO", true, true), nullptr);
        popups.Tick();
    }

    HOMPopupManager& stack = HOMPopupManager::Get();
    Journal journal;
    testkit::MemoryScriptSource files;

private:
    static hom::HOMOverlayAnim* MakeSlide(hom::HOMOverlay* overlay, const std::string& params)
    {
        return new SlideAnim(overlay, params.empty() ? 1.0f : std::stof(params));
    }
    static void Heard(hom::HOMOverlay* overlay, void* self, void* user)
    {
        static_cast<StackTest*>(self)->journal.push_back(static_cast<const char*>(user) + (" " + overlay->name));
    }
};

} // namespace overlaykit
