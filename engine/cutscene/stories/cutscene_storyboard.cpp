/*
 * Walks a chain of page records by index and drives the panel, subtitles and sounds for the page
 * at that index. Start builds the chain; paging moves currentIndex and then calls ShowCurrentPage,
 * which sets up the new page. An index equal to the chain length means finished, whether reached
 * by paging past the end, by Skip or by a start page that was not found. Update has to run each
 * frame for the button delay, the looping sound and the voice-over to progress, and the derived
 * kind supplies the media through virtual calls.
 */
#include "engine/cutscene/stories/cutscene_storyboard.h"

#include <algorithm>

#include "engine/app/game_application.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_manager.h"
#include "engine/cutscene/stories/cutscene_subtitle.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"

namespace cutscene {

namespace {

constexpr const char* kLog = "cutscene_storyboard";

void Show(ui::UIWidget* widget, bool visible)
{
    if (widget && widget->IsVisible() != visible)
        widget->SetVisible(visible);
}

void SetText(ui::UIWidget* widget, const std::string& text)
{
    if (widget)
        widget->SetText(text);
}

} // namespace

CutsceneStoryboard::CutsceneStoryboard() : syncSound(gameflow::GameFlowManager::Get().GetAudio(), "", 0.1f)
{
    navDelay.duration = 1.0f;
    navDelay.remaining = -1.0f;
    // Watches the addresses of the member pointers, so a widget destroyed elsewhere leaves null
    // here rather than a dangling pointer; the null tests throughout depend on it.
    for (ui::UIWidget** slot : {&panel, &textContainer, &text, &title, &frame, &rightButton, &leftButton, &skipButton,
                                &captionBg, &captionText})
        widgetRefs_.Watch(slot);
}

CutsceneStoryboard::~CutsceneStoryboard()
{
    // The panel comes from the UI manager and is not deleted here, while its button callbacks hold
    // a raw this pointer, so they are removed first.
    ClearCallbacks();
    StopSound();
}

float CutsceneStoryboard::Now() const { return util::FrameTimer::Instance().Total(); }

void CutsceneStoryboard::ClearCallbacks()
{
    for (ui::UIWidget* widget : {panel, textContainer, text, title, frame, rightButton, leftButton, skipButton,
                                 captionBg, captionText})
        if (widget)
            widget->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
}

void CutsceneStoryboard::HideCaption()
{
    SetText(captionText, "");
    Show(captionBg, false);
}

void CutsceneStoryboard::StopSound()
{
    if (soundChannel != 0)
        gameflow::GameFlowManager::Get().GetAudio().StopChannel(soundChannel);
    soundChannel = 0;
}

bool CutsceneStoryboard::Start(const std::string& name)
{
    startName = name;
    pages.clear();
    currentIndex = 0;
    currentPage = nullptr;
    skipped = false;
    paused = false;
    const StoryboardPage* page = FindPage(name);
    if (!page) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not start cutscene '" << name << "' !!";
    } else {
        // Only the start page chooses the panel here; later pages of the chain play in the same
        // one even if they name another. Names compare without case, and an empty UIPanel keeps
        // the panel already bound.
        if (panelNeedsBinding ||
            (panel && !page->UIPanel.empty() && !util::EqualsNoCase(panel->GetName(), page->UIPanel)))
            BindUI(page);
        while (page) {
            // Records are compared by address. With A leading to B and B back to A, the chain
            // stays A, B and ends there; without this test the loop would grow pages forever.
            if (std::find(pages.begin(), pages.end(), page) != pages.end()) {
                LOG_MSG(util::MSG_BADDATA, kLog)
                    << "SOMEONE MANAGED TO LOOP THE CUTSCENE ON " << page->Name << ". CHECK THE DATA.";
                break;
            }
            pages.push_back(page);
            page = page->Next.empty() ? nullptr : FindPage(page->Next);
        }
    }
    ShowCurrentPage();
    startTime = Now();
    return !pages.empty();
}

bool CutsceneStoryboard::BindUI(const StoryboardPage* page)
{
    if (!page || page->UIPanel.empty())
        return false;
    ui::UIManager& manager = ui::UIManager::Get();
    ui::UIWidget* found = manager.FindPanel(page->UIPanel);
    if (!found)
        found = manager.LoadPanel("ui/" + page->UIPanel + ".ui");
    panelNeedsBinding = false;
    if (panel) {
        if (panel == found)
            return true;
        // Must run before the members are looked up again, while they still point at the old
        // panel's buttons.
        ClearCallbacks();
    }
    panel = found;
    auto child = [this](const char* name) { return panel ? panel->FindChild(name) : nullptr; };
    textContainer = child(kTextContainer);
    text = child(kText);
    title = child(kTitle);
    frame = child(kFrame);
    rightButton = child(kRight);
    leftButton = child(kLeft);
    skipButton = child(kSkip);
    captionBg = child(kCaptionBg);
    captionText = child(kCaptionText);
    if (!panel)
        return false;
    if (rightButton)
        rightButton->SetEventCallback(ui::kEventLmbRelease, this,
                                      [](void* self, int32_t, ui::UIWidget*) {
                                          static_cast<CutsceneStoryboard*>(self)->NextPage();
                                      });
    if (leftButton)
        leftButton->SetEventCallback(ui::kEventLmbRelease, this,
                                     [](void* self, int32_t, ui::UIWidget*) {
                                         static_cast<CutsceneStoryboard*>(self)->PrevPage();
                                     });
    if (skipButton)
        skipButton->SetEventCallback(ui::kEventLmbRelease, this, [](void* self, int32_t, ui::UIWidget*) {
            static_cast<CutsceneStoryboard*>(self)->Skip();
        });
    // A widget of the subtitles that was in the old panel is gone with it.
    subtitles.reset();
    HideCaption();
    return true;
}

void CutsceneStoryboard::ShowCurrentPage()
{
    paused = false;
    if (currentIndex >= static_cast<int32_t>(pages.size())) {
        Finish();
        return;
    }
    currentPage = pages[static_cast<size_t>(currentIndex)];
    const StoryboardPage& page = *currentPage;
    if (!page.Video.empty() && !PlayVideo(page.Video)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Next video isn't valid! : " << page.Video;
        return;
    }

    // Created on first use after a panel change, because AddGroup records the text widget's own
    // font and scale as the defaults.
    if (!subtitles) {
        subtitles = std::make_unique<CutsceneSubtitle>();
        subtitles->AddGroup(kTextGroup, text);
    }
    // Text is first tried as a subtitle name; when no subtitle has it, the string itself is shown.
    // SetSubtitles empties the bound widget, so the plain text has to be set after it.
    subtitles->SetSubtitles(page.Text);
    if (subtitles->HasSubtitles())
        subtitles->Update(0.0f);
    else
        SetText(text, page.Text);
    SetText(title, page.Title);
    if (!page.Caption.empty()) {
        SetText(captionText, page.Caption);
        Show(captionBg, true);
    } else {
        HideCaption();
    }

    if (page.NavDelay > 0.0f)
        navDelay.Start(page.NavDelay);
    else
        navDelay.remaining = -1.0f;
    UpdateNavButtons();

    // The old channel is stopped before its number is overwritten, or that sound could no longer
    // be stopped from here.
    StopSound();
    audio::Audio& audio = gameflow::GameFlowManager::Get().GetAudio();
    if (!page.Sound.empty())
        soundChannel = audio.PlaySound(page.Sound, 1.0f);
    syncSound.SetSound(page.SyncSound, false, true);
    if (!page.Music.empty())
        audio::AudioManager::Get().SetMusicMap(page.Music, true);
    voiceOver.Stop();
    if (!page.Voiceover.empty())
        voiceOver.Play(page.Voiceover);
    OnPageShown();
}

void CutsceneStoryboard::UpdateNavButtons()
{
    const bool free = navDelay.IsExpired();
    const int32_t count = static_cast<int32_t>(pages.size());
    Show(skipButton, free);
    Show(rightButton, free && currentIndex < count);
    Show(leftButton, free && currentIndex > 0);
}

void CutsceneStoryboard::SetPaused(bool pause)
{
    voiceOver.SetPaused(pause);
    paused = pause;
}

bool CutsceneStoryboard::Update(float dt)
{
    if (!HasMedia())
        return false;
    if (!navDelay.IsExpired()) {
        navDelay.Tick(dt);
        if (navDelay.IsExpired())
            UpdateNavButtons();
    }
    audio::Audio& audio = gameflow::GameFlowManager::Get().GetAudio();
    if (currentPage && currentPage->LoopSound && !currentPage->Sound.empty() &&
        audio.GetSfxVolume() > audio::Audio::kSilentVolume) {
        // Starts the sound again once its channel has ended; with effects at silent volume no
        // restart is tried.
        if (soundChannel == 0 || !audio.IsChannelActive(soundChannel))
            soundChannel = audio.PlaySound(currentPage->Sound, 1.0f);
    }
    voiceOver.SetPaused(paused);
    voiceOver.Update();
    // Written as a negated comparison, so a dt that is zero, negative or NaN holds the
    // synchronised sound as a pause does.
    syncSound.SyncToTime(GetTime(), paused || !(dt > 0.0f));
    return UpdateMedia(dt);
}

bool CutsceneStoryboard::NextPage()
{
    const int32_t count = static_cast<int32_t>(pages.size());
    if (count == 0)
        return false;
    // With three pages the index goes 0, 1, 2, and the next call sets 3 and finishes. Calls after
    // that change nothing and still return true. OnNextPage runs with the new index while
    // currentPage is still the old page.
    if (currentIndex < count - 1) {
        ++currentIndex;
        OnNextPage();
        ShowCurrentPage();
        return true;
    }
    if (currentIndex + 1 == count) {
        currentIndex = count;
        OnNextPage();
        Finish();
    }
    return true;
}

bool CutsceneStoryboard::PrevPage()
{
    if (pages.empty())
        return false;
    if (currentIndex > 0) {
        --currentIndex;
        OnPrevPage();
        ShowCurrentPage();
    }
    return true;
}

void CutsceneStoryboard::Skip()
{
    skipped = true;
    if (pages.empty())
        return;
    // The index moves past the end first, so IsFinished is already true inside OnSkip and Finish.
    currentIndex = static_cast<int32_t>(pages.size());
    OnSkip();
    Finish();
}

void CutsceneStoryboard::Finish()
{
    // currentPage is left alone, so ShowsUI and GetCurrentText keep answering for the last page
    // shown.
    voiceOver.Stop();
    syncSound.Stop(false);
    StopSound();
    HideCaption();
    const GameApp* app = GameApp::Get();
    if (!app || app->IsCheatModeOn())
        LOG_MSG(util::MSG_COMMENT, kLog)
            << startName << " storyboard total time is " << (Now() - startTime) << " sec.";
}

void CutsceneStoryboard::SetUIVisible(bool on)
{
    if (!panel)
        return;
    Show(panel, on);
    if (on)
        ui::UIManager::Get().BringToFront(panel);
}

std::string CutsceneStoryboard::GetCurrentText() const
{
    // While a subtitle is chosen, a gap between its lines gives an empty string, not the page's
    // Text, which then holds the subtitle's name.
    if (subtitles && subtitles->HasSubtitles())
        return subtitles->GetLineText(kTextGroup);
    return currentPage ? currentPage->Text : std::string();
}

void CutsceneStoryboard::RenderDebug(const math::Vec2& /*origin*/, float /*viewScale*/)
{
    if (startTime > 0.0f)
        FontManager::Get().Printf(math::Vec2(0.85f, 0.05f), "Video storyboard time %5.2f secs",
                                  static_cast<double>(Now() - startTime));
}

} // namespace cutscene
