/*
 * Adapts three kinds of engine player to the one story interface the manager drives. The factory
 * picks the class by the kind's name and calls Init, which creates the player; Start then gives
 * that player the story's name. After that, most calls pass straight to the player. The video and
 * stream kinds share their control code and differ in the player they make and in how they read
 * its page, while the storyboard kind works on a page file of its own.
 */
#include "hom/stories/hom_story_obj.h"

#include "engine/cutscene/stories/storyboard_data.h"
#include "engine/cutscene/stories/stream_storyboard.h"
#include "engine/cutscene/stories/video_storyboard.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/gameflow/storyboard/storyboard.h"
#include "engine/util/log.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_story.cpp";

// One instance of this template per kind gives the factory plain functions of the same type to
// register.
template <typename T> HOMStoryObj* MakeKind(HOMStory* manager) { return new T(manager); }

} // namespace

// A missing player is logged as fatal and answered with false, so callers skip their work.
// GetText, ShowsUI and GetPanel test the pointer themselves and fall back without a log entry.
bool HOMStoryObj::HasPlayer(const void* player)
{
    if (!player)
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
    return player != nullptr;
}

// --- The storyboard kind -----------------------------------------------------------------------

HOMStoryboardObj::~HOMStoryboardObj() = default;

void HOMStoryboardObj::Init()
{
    player = std::make_unique<gameflow::Storyboard>();
    player->drawInFrame = true;
    player->Reset();
    // All stories of this kind share one page file; Start selects the story's page in it by name.
    player->Load(kPageFile);
}

void HOMStoryboardObj::Start(const std::string& name)
{
    // The normal way out is here: GoToPage found the page. Only a missing page goes on to the
    // lines below.
    if (!HasPlayer(player.get()) || player->GoToPage(name))
        return;
    // Without its page the story would wait for ever: it ends at once.
    LOG_MSG(util::MSG_BADDATA, kLog) << "Story '" << name << "' has no page in " << kPageFile;
    // The manager's next Update can then see a finished story.
    player->Finish();
}

void HOMStoryboardObj::Stop()
{
    if (HasPlayer(player.get()))
        player->Finish();
}

void HOMStoryboardObj::Update(float dt)
{
    if (HasPlayer(player.get()))
        player->Tick(dt);
}

void HOMStoryboardObj::Render(const math::Vec2&, float)
{
    if (HasPlayer(player.get()))
        player->Render();
}

void HOMStoryboardObj::Skip()
{
    if (!HasPlayer(player.get()))
        return;
    player->Finish();
    // Stop finishes the player in the same way; this flag tells a skip from a plain stop.
    skipped = true;
}

void HOMStoryboardObj::PrevPage()
{
    if (HasPlayer(player.get()))
        player->Prev();
}

void HOMStoryboardObj::NextPage()
{
    if (HasPlayer(player.get()))
        player->Next();
}

bool HOMStoryboardObj::IsFinished() const { return HasPlayer(player.get()) && player->IsFinished(); }

bool HOMStoryboardObj::IsTransitioning() const { return HasPlayer(player.get()) && player->IsChanging(); }

bool HOMStoryboardObj::ShowsUI() const
{
    const gameflow::StoryboardPage* page = player ? player->GetCurrentPage() : nullptr;
    // With no current page the interface counts as shown, and AutoAdvances below answers no.
    return page ? page->showUI : true;
}

bool HOMStoryboardObj::AutoAdvances() const
{
    const gameflow::StoryboardPage* page = player ? player->GetCurrentPage() : nullptr;
    return page && page->autoAdvance != 0;
}

std::string HOMStoryboardObj::GetText() const { return player ? player->GetCurrentText() : std::string(); }

gameflow::StateScene* HOMStoryboardObj::GetScene() const { return player ? player->GetScene() : nullptr; }

// --- The video and stream kinds ------------------------------------------------------------------

HOMCutsceneStoryObj::~HOMCutsceneStoryObj()
{
    // An object dropped in mid-story, without a Stop, still takes its player's interface down.
    if (player)
        player->SetUIVisible(false);
}

void HOMCutsceneStoryObj::Start(const std::string& name)
{
    if (!HasPlayer(player.get()))
        return;
    player->Start(name);
    player->SetUIVisible(true);
    // Called last, when the story's interface is already visible, so that the popups are raised
    // after it.
    gameflow::UIPopupManager::Get().RaisePopups();
}

void HOMCutsceneStoryObj::Stop()
{
    if (!HasPlayer(player.get()))
        return;
    // The player is ended by its Skip here too. Unlike the object's own Skip, this also hides the
    // interface at once.
    player->Skip();
    player->SetUIVisible(false);
}

void HOMCutsceneStoryObj::Update(float dt)
{
    if (HasPlayer(player.get()))
        player->Update(dt);
}

void HOMCutsceneStoryObj::Render(const math::Vec2& pos, float alpha)
{
    if (!HasPlayer(player.get()))
        return;
    player->Render(pos, alpha);
    // Drawn after the story, so the debug view lies over it.
    if (debug)
        RenderDebug(pos, alpha);
}

void HOMCutsceneStoryObj::RenderDebug(const math::Vec2& pos, float alpha)
{
    if (HasPlayer(player.get()))
        player->RenderDebug(pos, alpha);
}

void HOMCutsceneStoryObj::Skip()
{
    if (HasPlayer(player.get()))
        player->Skip();
}

void HOMCutsceneStoryObj::PrevPage()
{
    if (HasPlayer(player.get()))
        player->PrevPage();
}

void HOMCutsceneStoryObj::NextPage()
{
    if (HasPlayer(player.get()))
        player->NextPage();
}

bool HOMCutsceneStoryObj::IsFinished() const { return HasPlayer(player.get()) && player->IsFinished(); }

bool HOMCutsceneStoryObj::WasSkipped() const { return HasPlayer(player.get()) && player->WasSkipped(); }

bool HOMCutsceneStoryObj::ShowsUI() const { return player ? player->ShowsUI() : true; }

void HOMCutsceneStoryObj::SetZeroTick(bool zeroTick)
{
    // True pauses the player, false lets it run on.
    if (HasPlayer(player.get()))
        player->SetPaused(zeroTick);
}

// The answer can change when the player starts, which is why the manager asks again after Start.
ui::UIWidget* HOMCutsceneStoryObj::GetPanel() const { return player ? player->panel : nullptr; }

void HOMVideoStoryObj::Init() { player = std::make_unique<cutscene::VideoStoryboard>(); }

bool HOMVideoStoryObj::AutoAdvances() const
{
    // The cast holds because Init stores a VideoStoryboard and nothing else in player; a null
    // player stays null.
    const auto* video = static_cast<const cutscene::VideoStoryboard*>(player.get());
    const cutscene::VideoStoryboardPage* page = video ? video->GetPage() : nullptr;
    // Without a page this kind answers yes, where the storyboard kind answers no.
    return page ? page->AutoAdvance : true;
}

std::string HOMVideoStoryObj::GetText() const
{
    const cutscene::StoryboardPage* page = player ? player->GetCurrentPage() : nullptr;
    return page ? page->Text : std::string();
}

void HOMStreamStoryObj::Init() { player = std::make_unique<cutscene::StreamStoryboard>(); }

std::string HOMStreamStoryObj::GetText() const { return player ? player->GetCurrentText() : std::string(); }

// --- The factory ---------------------------------------------------------------------------------

HOMStoryObjFactory::HOMStoryObjFactory()
{
    // These names are what a reference gives in brackets, as in "intro[stream]". A kind not
    // registered here is played as a storyboard.
    Register("storyboard", &MakeKind<HOMStoryboardObj>);
    Register("video", &MakeKind<HOMVideoStoryObj>);
    Register("stream", &MakeKind<HOMStreamStoryObj>);
}

HOMStoryObjFactory& HOMStoryObjFactory::Get()
{
    // Built at the first call, so the kinds are registered before any Create can run.
    static HOMStoryObjFactory factory;
    return factory;
}

HOMStoryObj* HOMStoryObjFactory::Create(const std::string& kind, HOMStory* manager) const
{
    // The base class is named because a bare Create would call this method again without end.
    HOMStoryObj* made = MetaFactory::Create(kind, manager);
    // A name the base factory makes nothing for becomes a storyboard.
    if (!made)
        made = new HOMStoryboardObj(manager);
    // Init needs the finished object, so that the kind's own version runs and makes its player.
    // The caller owns the result; HOMStory keeps it in a unique_ptr.
    made->Init();
    return made;
}

} // namespace hom
