#include "hom/video/hom_video_state.h"

#include "engine/cutscene/stories/cutscene_subtitle.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/tables/story/story_data.h"
#include "hom/video/hom_video_wrapper.h"

namespace {

constexpr const char* kLog = "hom_video_state";

} // namespace

HOMVideoState::HOMVideoState(const std::string& stateName, camera::FbCamera* camera, const std::string& file)
    : HOMGameState(stateName, camera, file)
{
}

HOMVideoState::~HOMVideoState() = default;

void HOMVideoState::ReleaseWrapper()
{
    if (wrapper)
        wrapper->Close();
    wrapper.reset();
    if (subtitles)
        subtitles->Reset();
    time = -1.0f;
}

bool HOMVideoState::PlayVideo(const std::string& specification)
{
    ReleaseWrapper();
    if (uiPending) {
        LoadUI();
        uiPending = false;
    }
    std::string name;
    std::string kind;
    util::SplitBrackets(specification, name, kind, '[', ']');
    if (kind.empty())
        kind = "default";
    wrapper.reset(HOMVideoWrapperFactory::Get().Create(kind, this));
    if (!wrapper) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Unknown video kind '" << kind << "' for video '" << name << "'";
        return false;
    }
    if (!wrapper->Load(name)) {
        ReleaseWrapper();
        endRequested = true;
        return false;
    }
    videoName = name;
    if (HasSubtitles()) {
        if (!subtitles) {
            subtitles = std::make_unique<cutscene::CutsceneSubtitle>();
            subtitles->AddGroup(0, subtitlesWidget);
        }
        subtitles->SetSubtitles(name);
        if (subtitles->HasSubtitles())
            subtitles->Update(0.0f);
        else
            subtitlesWidget->SetText("");
    }
    time = -1.0f;
    endRequested = false;
    OnVideoStarted();
    return true;
}

void HOMVideoState::LoadUI()
{
    ui::UIWidget* panel = panels.empty() ? nullptr : panels.front();
    if (!panel)
        return;
    subtitlesWidget = panel->FindChild(kSubtitlesWidget);
    if (subtitlesWidget)
        subtitlesWidget->SetText("");
    skipWidget = panel->FindChild(kSkipWidget);
    if (skipWidget)
        skipWidget->SetEventCallback(ui::kEventLmbRelease, this, &HOMVideoState::OnSkipButton);
    videoArea = panel->FindChild(kAreaWidget);
    if (videoArea) {
        // Only its rectangle counts.
        videoArea->floating = true;
        videoArea->SetActive(false);
        videoArea->SetVisible(false);
    }
}

void HOMVideoState::OnSkipButton(void* state, int32_t event, ui::UIWidget* /*widget*/)
{
    static_cast<HOMVideoState*>(state)->OnSkipEvent(event);
}

void HOMVideoState::OnEnter()
{
    done = false;
    skipped = false;
    if (uiPending) {
        LoadUI();
        uiPending = false;
    }
    if (FadesMusic())
        hom::HOMAudioManager::Get().FadeMusicVolume(true);
    if (wrapper)
        wrapper->Tick(0.0f);
    HOMGameState::OnEnter();
}

void HOMVideoState::OnExit()
{
    ReleaseWrapper();
    if (FadesMusic())
        hom::HOMAudioManager::Get().FadeMusicVolume(false);
    HOMGameState::OnExit();
}

void HOMVideoState::OnSkipEvent(int32_t event)
{
    if (event != ui::kEventLmbRelease)
        return;
    if (wrapper)
        wrapper->skipRequested = true;
    else
        endRequested = true;
    skipped = true;
}

void HOMVideoState::Finish()
{
    done = true;
    endRequested = false;
    finishedEvent.Notify(this);
    GoToNextState();
}

void HOMVideoState::OnTick(float dt, bool /*flag*/)
{
    if (summaryShown) {
        if (HOMPopupManager::Get().IsModalPopupVisible())
            return;
        summaryShown = false;
        Finish();
        return;
    }
    if (done)
        return;
    if (wrapper) {
        wrapper->Tick(dt);
        float duration = 0.0f;
        float progress = 0.0f;
        time = wrapper->GetTime(duration, progress);
        if (wrapper->IsFinished() || wrapper->skipRequested) {
            if (subtitles)
                subtitles->Reset();
            if (skipped && ShowStorySummary())
                return;
            Finish();
            return;
        }
        if (subtitles)
            subtitles->Update(time);
    }
    if (!done && endRequested) {
        if (subtitles)
            subtitles->Reset();
        if (skipped && ShowStorySummary())
            return;
        Finish();
    }
}

bool HOMVideoState::ShowStorySummary()
{
    if (videoName.empty())
        return false;
    const hom::StorySummaryInfo* row = hom::StorySummaryData::Get().Find(videoName);
    if (!row)
        return false;
    hom::HOMPopupContainer& popups = hom::HOMPopupContainer::Get();
    if (!popups.Find(kSummaryPopup)) {
        LOG_MSG(util::MSG_WARNING, kLog) << "No '" << kSummaryPopup << "' popup to show the summary of video '"
                                         << videoName << "'";
        return false;
    }
    popups.Show(kSummaryPopup, "", const_cast<hom::StorySummaryInfo*>(row));
    summaryShown = true;
    return true;
}

void HOMVideoState::GoToNextState()
{
    if (returnState.empty())
        return;
    SetNextState(returnState, 0.0f, false);
    returnState.clear();
}

void HOMVideoState::RenderWorld()
{
    HOMGameState::RenderWorld();
    if (wrapper)
        wrapper->Render(position, scale);
}
