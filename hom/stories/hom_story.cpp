/*
 * Runs a story from its reference string to its end. Start splits the reference, has the factory
 * make a story object, binds the panel's widgets and tells the clients; Update then drives the
 * object and Render draws it. The page and skip calls act only between Start and the end of the
 * story. When the object finishes, Update sets done but leaves active set, so the driver must
 * still call Stop before another Start is accepted. Widget pointers may be null throughout, as a
 * story can run without its interface.
 */
#include "hom/stories/hom_story.h"

#include "engine/audio/audio_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/overlays/story/hom_story_anim.h"
#include "hom/save/hom_game_rms.h"
#include "hom/stories/hom_story_obj.h"
#include "hom/stories/hom_story_summary.h"
#include "hom/sys_opt/content_policy.h"
#include "hom/sys_opt/developer_policy.h"
#include "hom/tables/story/story_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_story.cpp";

// Handing out the pointer by reference lets Get fill and Destroy clear the same variable.
HOMStory*& Instance()
{
    static HOMStory* story = nullptr;
    return story;
}

// Accepts null and leaves a widget alone when it already has the wanted state, so it can be called
// on each frame.
void Show(ui::UIWidget* widget, bool visible)
{
    if (widget && widget->IsVisible() != visible)
        widget->SetVisible(visible);
}

audio::AudioManager& Layer() { return HOMAudioManager::Get().GetLayer(); }

} // namespace

HOMStory& HOMStory::Get()
{
    HOMStory*& story = Instance();
    if (!story)
        story = new HOMStory;
    return *story;
}

HOMStory* HOMStory::Find() { return Instance(); }

void HOMStory::Destroy()
{
    delete Instance();
    Instance() = nullptr;
}

HOMStory::HOMStory()
{
    // The addresses of the fields are watched, not their values. A new widget field has to join
    // this list and the one in ForgetWidgets, or it could outlive its widget.
    for (ui::UIWidget** slot : {&panel, &mainFrame, &skipButton, &leftButton, &rightButton, &textContainer, &text})
        widgetRefs_.Watch(slot);
    // The container owns the popup from here on.
    HOMPopupContainer::Get().Register(new HOMStorySummary);
}

HOMStory::~HOMStory()
{
    DeleteObject();
    // The popup belongs to this run's manager: the container outlives the
    // application that made it, and its panel goes with that application.
    HOMPopupContainer::Get().Remove(HOMStorySummary::kName);
}

void HOMStory::CreateObject()
{
    // The old object is destroyed first; a single reset with the new one would have both alive for
    // a moment.
    object.reset();
    object.reset(HOMStoryObjFactory::Get().Create(storyKind, this));
    if (!object)
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
}

void HOMStory::HookButtons(bool on)
{
    // The lambdas capture nothing, so they pass as plain functions and get the manager back
    // through self. Unhooking sets both the target and the function to null.
    auto hook = [this, on](ui::UIWidget* button, ui::UIWidget::EventCallback::Function call) {
        if (button)
            button->SetEventCallback(ui::kEventLmbRelease, on ? this : nullptr, on ? call : nullptr);
    };
    hook(skipButton, [](void* self, int32_t, ui::UIWidget*) { static_cast<HOMStory*>(self)->Skip(); });
    hook(leftButton, [](void* self, int32_t, ui::UIWidget*) { static_cast<HOMStory*>(self)->PrevPage(); });
    hook(rightButton, [](void* self, int32_t, ui::UIWidget*) { static_cast<HOMStory*>(self)->OnRightButton(); });
}

void HOMStory::ForgetWidgets()
{
    // Must come before the pointers are cleared: afterwards the buttons could not be reached and
    // would keep calling this manager.
    HookButtons(false);
    panel = mainFrame = skipButton = leftButton = rightButton = textContainer = text = nullptr;
}

void HOMStory::BindWidgets()
{
    ForgetWidgets();
    ui::UIManager& interface = ui::UIManager::Get();
    // The object's own panel comes first, then a story panel already loaded, and only then the
    // file. The buttons are left unhooked here, so Start calls HookButtons afterwards.
    panel = object ? object->GetPanel() : nullptr;
    if (!panel)
        panel = interface.FindPanel(kPanelName);
    if (!panel)
        panel = interface.LoadPanel(kPanelFile);
    if (!panel)
        return;
    mainFrame = panel->FindChild(kMainFrame);
    text = panel->FindChild(kText);
    textContainer = panel->FindChild(kTextContainer);
    skipButton = panel->FindChild(kSkipButton);
    leftButton = panel->FindChild(kLeftButton);
    rightButton = panel->FindChild(kRightButton);
}

void HOMStory::DeleteObject()
{
    object.reset();
    ForgetWidgets();
}

void HOMStory::Start(const std::string& reference, bool withoutInterface)
{
    if (active)
        return;
    DeleteObject();
    summaryOffered = false;
    noInterface = withoutInterface;
    // For example, "intro[video]" gives the name "intro" and the kind "video".
    util::SplitBrackets(reference, storyName, storyKind, '[', ']');
    CreateObject();
    if (!object)
        return;
    if (!noInterface)
        BindWidgets();

    object->Start(storyName);
    if (text)
        text->SetText(object->GetText());

    HOMContentPolicy* policy = HOMContentPolicy::Get();
    HOMGameRMS* store = HOMGameRMS::Get();
    // The keyword is the name plus the suffix: "intro" with "_seen" sets "intro_seen". An empty
    // suffix sets nothing, as the keyword would be the bare story name.
    if (unlocksOnStart && policy && store && policy->AllowsStoryUnlock()) {
        const std::string suffix = policy->GetUnlockedSuffix();
        if (!suffix.empty())
            store->SetKeywords(storyName + suffix, false, nullptr, true);
    }

    if (!noInterface) {
        // An object may have its panel only once it has started, so the panel is compared again
        // here.
        if (object->GetPanel() && object->GetPanel() != panel) {
            // The story panel bound before the start is not the one the
            // story plays in: it must not stay up under it.
            Show(panel, false);
            BindWidgets();
        }
        HookButtons(true);
    }
    active = true;
    done = false;
    // The timer starts with the story, so the right button is also ignored during the first half
    // second.
    rightButtonTimer.Start(kRightButtonSeconds);

    // The hook and the channel run with active already set, so a Start called from them is
    // refused.
    if (onStart)
        onStart(onStartData);
    channels[kStarted].Notify(object.get());
    if (panel)
        HOMStoryAnim::Current().Show(panel);
    Layer().MuteLoops(true);
    RefreshWidgets();
}

void HOMStory::Stop()
{
    if (!active)
        return;
    // The hook and the stopped channel see the story still active, before its object is stopped.
    // They must not call Stop, which would enter here again.
    if (onStop)
        onStop(onStopData);
    if (object) {
        channels[kStopped].Notify(object.get());
        if (panel)
            HOMStoryAnim::Current().Hide(panel);
        if (!object->IsFinished())
            object->Stop();
    }
    if (panel) {
        // A panel sliding out hides itself at the end of its moves.
        if (!panel->HasMovers())
            Show(panel, false);
        Show(mainFrame, panel->IsVisible());
    }
    HookButtons(false);
    // The object is kept after the stop, so a forced Render can still draw it until the next Start
    // or DeleteObject.
    active = false;
    done = true;
    Layer().MuteLoops(false);
}

void HOMStory::Update(float dt)
{
    if (!active || done)
        return;
    rightButtonTimer.Tick(dt);
    if (!object)
        return;
    object->Update(dt);
    // A finished object that is still in a transition keeps being updated, and done waits until
    // that is over.
    if (object->IsFinished() && !object->IsTransitioning()) {
        done = true;
        summaryOffered = object->WasSkipped();
        StorySummaryInfo* record = summaryOffered ? StorySummaryData::Get().Find(storyName) : nullptr;
        // Without a record only the popup is left out; summaryOffered stays true.
        if (record)
            HOMPopupContainer::Get().Show(HOMStorySummary::kName, "", record);
    }
    if (!object->IsFinished() && onUpdate)
        onUpdate(dt, onUpdateData);
}

void HOMStory::RefreshWidgets()
{
    if (!object)
        return;
    if (text)
        text->SetText(object->GetText());
    if (mainFrame) {
        const bool framed = object->ShowsUI();
        Show(mainFrame, framed);
        Show(textContainer, framed);
        Show(text, !framed);
        // The right button is only set on unframed pages, where it shows if the page does not turn
        // by itself.
        if (!framed)
            Show(rightButton, !object->AutoAdvances());
    }
    object->OnWidgetsRefreshed();
}

void HOMStory::Render(bool force)
{
    if (!object || (!active && !force))
        return;
    RefreshWidgets();
    object->Render(math::Vec2(0.0f, 0.0f), 1.0f);
}

bool HOMStory::OnKey(int32_t key)
{
    HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get();
    if (policy && policy->IsDeveloperMode()) {
        if (key == kKeyF8) {
            CreateObject();
            return true;
        }
        if (key == kKeyF7) {
            if (object)
                object->ToggleDebug();
            return true;
        }
    }
    if (!active || done || !object)
        return false;
    Stop();
    return true;
}

void HOMStory::NextPage()
{
    if (!active || done || !object)
        return;
    // The voice stops before the page turns; the other way round, a voice begun by the new page
    // would be cut.
    Layer().StopVoice();
    object->NextPage();
    if (text)
        text->SetText(object->GetText());
    channels[kNextPage].Notify(object.get());
}

void HOMStory::PrevPage()
{
    if (!active || done || !object)
        return;
    Layer().StopVoice();
    object->PrevPage();
    channels[kPrevPage].Notify(object.get());
}

void HOMStory::Skip()
{
    if (!active || done || !object)
        return;
    Layer().StopVoice();
    object->Skip();
    channels[kSkipped].Notify(object.get());
}

void HOMStory::OnRightButton()
{
    // With updates of 0.2 s, a press after two of them (0.4 s) is ignored and one after three (0.6
    // s) turns the page. NextPage called directly does not look at the timer.
    if (!rightButtonTimer.IsExpired())
        return;
    NextPage();
    rightButtonTimer.Restart();
}

} // namespace hom
