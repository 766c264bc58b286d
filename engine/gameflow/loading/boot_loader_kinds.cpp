// The kinds of boot page and their factory.
#include "engine/gameflow/loading/boot_loader_kinds.h"

#include <algorithm>

#include "engine/app/absent_service.h"
#include "engine/gameflow/cutscene_videos.h"
#include "engine/gameflow/transitions/screen_quad.h"
#include "engine/render/graphics.h"
#include "engine/render/theora_stream.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"

namespace gameflow {

namespace {

// Gives every kind a plain function of the same signature for the factory to store. The caller
// owns the new page; MakePage puts it in a unique_ptr.
template <typename Kind> BootLoaderState* Make(BootLoader* loader) { return new Kind(loader); }

// An opaque grey for tinting: the level is clamped to 0..1 and rounded, so 0.5 gives 128 and the
// colour 0xFF808080.
uint32_t Grey(float level)
{
    const auto v = static_cast<uint32_t>(std::clamp(level, 0.0f, 1.0f) * 255.0f + 0.5f);
    return 0xFF000000u | (v << 16) | (v << 8) | v;
}

} // namespace

BootStateFactory& BootLoaderState::GetFactory()
{
    // Built on the first call and never deleted, so it does not depend on the order in which
    // static objects are built or destroyed. The names registered here are the kinds a page's
    // "Type" can ask for; for another one Create returns null and MakePage drops the page.
    static BootStateFactory* const factory = [] {
        auto* made = new BootStateFactory;
        made->Register("sprite", &Make<BootLoaderSprite>);
        made->Register("video", &Make<BootLoaderVideo>);
        made->Register("theora", &Make<BootLoaderTheora>);
        return made;
    }();
    return *factory;
}

CutsceneVideo* CutsceneVideos::GetVideo(const std::string& /*name*/)
{
    // With null a video page counts as not loaded, and MakePage drops it from the list.
    app::NoteServiceAbsent("cutscene videos");
    return nullptr;
}

// --- Sprite -------------------------------------------------------------------------

void BootLoaderSprite::SetImage(const std::string& name)
{
    BootLoaderState::SetImage(name);
    sprite.Create(name, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
}

void BootLoaderSprite::Render()
{
    const math::Vec2 size = sprite.GetScaledSize(1.0f);
    // Positions run from 0 to 1 across the screen: a size of 0.4 by 0.2 is placed at 0.3, 0.4. The
    // fade tints the picture itself, so no black quad is needed.
    sprite.SetTransform(math::Vec2(0.5f - size.x / 2.0f, 0.5f - size.y / 2.0f), size, 0.0f, Grey(GetFade()));
    sprite.Render();
}

void BootLoaderSprite::Tick(float dt)
{
    BootLoaderState::Tick(dt);
    // The animation runs on through both fades.
    sprite.Tick(dt);
}

// --- Video --------------------------------------------------------------------------

void BootLoaderVideo::SetImage(const std::string& name)
{
    BootLoaderState::SetImage(name);
    video = CutsceneVideos::Current().GetVideo(name);
    // 250 frames of 0.04 seconds give a stay of 10 seconds. ApplyPage comes later and replaces it
    // when the record has a stay time of 0 or more.
    if (video)
        stay.Start(static_cast<float>(video->FrameCount()) * video->FrameTime());
}

void BootLoaderVideo::Render()
{
    // The pointer is not tested here or in Tick: MakePage hands out only pages that are loaded.
    video->Render(math::Vec2(0.0f, 0.0f));
    if (Running(fadeIn) || !Running(stay))
        DrawBlackOver(1.0f - GetFade());
}

void BootLoaderVideo::Tick(float dt)
{
    BootLoaderState::Tick(dt);
    const bool staying = !Running(fadeIn) && Running(stay);
    // The base tick has run already, so the phase tested is the one after this step. A step of 0
    // holds the frame, as during the fade-out.
    video->Advance(staying || (Running(fadeIn) && playDuringFadeIn) ? dt : 0.0f);
    if (staying && video->CurrentFrame() >= video->FrameCount())
        RunOut(stay);
}

// --- Theora -------------------------------------------------------------------------

BootLoaderTheora::~BootLoaderTheora()
{
    // A splash still set means the page began but was not ended, as when the window closes. The
    // button's callback holds this page's address and must be taken off before the page is gone.
    if (splash)
        OnEnd();
}

void BootLoaderTheora::SetImage(const std::string& name)
{
    BootLoaderState::SetImage(name);
    Graphics* graphics = Graphics::Get();
    // Without graphics the stream is null and the page counts as not loaded.
    stream.reset(graphics ? graphics->CreateVideoImage(name) : nullptr);
    if (!IsLoaded())
        return;
    // Tick watches for the clip's end, so it must not start over.
    stream->SetLooping(false);
    // Made ahead of its page, the clip waits at its start until the page
    // begins.
    stream->SetPaused(true);
    stay.Start(stream->duration);
}

bool BootLoaderTheora::IsLoaded() const { return stream && stream->HoldsClip(); }

void BootLoaderTheora::Render()
{
    stream->IsReady();
    math::Vec2 pos(0.0f, 0.0f);
    math::Vec2 size(1.0f, 1.0f);
    if (!fullscreen) {
        stream->GetSize(size);
        pos = math::Vec2(0.5f - size.x / 2.0f, 0.5f - size.y / 2.0f);
    }
    DrawScreenQuad(stream.get(), pos, size, 0xFFFFFFFFu);
    // The panel is drawn before the black cover, so it fades together with the clip.
    if (splash && splash->IsVisible())
        ui::UIManager::Get().Render(math::Vec2(0.0f, 0.0f), 1.0f);
    if (Running(fadeIn) || !Running(stay))
        DrawBlackOver(1.0f - GetFade());
}

void BootLoaderTheora::Tick(float dt)
{
    BootLoaderState::Tick(dt);
    // The clip waits for the end of the fade-in unless it plays through it.
    stream->SetPaused(Running(fadeIn) && !playDuringFadeIn);
    // A clip that plays through the fade-in may end during it; the stay is then used up and the
    // fade-out follows the fade-in directly.
    if ((!Running(fadeIn) || playDuringFadeIn) && Running(stay) && stream->IsDone())
        RunOut(stay);
}

void BootLoaderTheora::OnBegin()
{
    // Its own ticks pause it again for a fade-in it does not play through.
    stream->SetPaused(false);
    ui::UIManager& manager = ui::UIManager::Get();
    splash = manager.LoadPanel(kSplashPanel);
    // Without the panel the clip plays all the same, and the UI manager is left as it was.
    if (!splash)
        return;
    manager.enabled = true;
    manager.BringToFront(splash);
    splash->SetVisible(true);
    if (ui::UIWidget* button = splash->FindChild(kSkipButton))
        button->SetEventCallback(ui::kEventLmbRelease, this, &BootLoaderTheora::OnSkipButton);
}

void BootLoaderTheora::OnEnd()
{
    // A second call does nothing, so the destructor can follow a normal end.
    if (!splash)
        return;
    ui::UIManager::Get().enabled = false;
    splash->SetVisible(false);
    if (ui::UIWidget* button = splash->FindChild(kSkipButton))
        button->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
    splash = nullptr;
}

void BootLoaderTheora::OnSkipButton(void* self, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    // Goes straight to the fade-out, without asking allowSkip or the loader's skipEnabled. A skip
    // that reaches the page as well changes nothing, as the fade-in is over by then.
    static_cast<BootLoaderTheora*>(self)->BeginFadeOut();
}

} // namespace gameflow
