/*
 * Plays the boot pages in list order. LoadPages fills the list first; the first Update then turns
 * the input on and makes the opening page, so Render draws nothing before that. Later updates tick
 * the audio, then the current page, then the window handler, and a page that reports itself done
 * hands over to the one made ahead of it. The list, the index and the two page pointers move
 * together in ShowPage. Running out of pages or a quit request sets the finished flag, which stops
 * both updating and drawing.
 */
#include "engine/gameflow/loading/boot_loader.h"

#include <algorithm>

#include "engine/app/cursor_link.h"
#include "engine/app/game_application.h"
#include "engine/app/window_handler.h"
#include "engine/audio/audio.h"
#include "engine/dd/dd_man.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/input/keyboard.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/render/graphics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_state.h"

namespace gameflow {

namespace {

#define BOOT_LOG(level) LOG_MSG((level), "boot_loader")

const luaplus::RunLimits kPagesFileLimits{20'000'000, 16u << 20};
constexpr uint32_t kBlack = 0xFF000000u;

// Each read passes the record's own default as the fallback, so the defaults live in BootPage
// alone. A negative time is kept as it is: ApplyPage takes it to mean the length the page already
// has.
BootPage ReadPage(const luaplus::Value& table)
{
    BootPage page;
    page.kind = script::GetString(table, "Type", page.kind.c_str());
    page.image = script::GetString(table, "Image", "");
    page.sound = script::GetString(table, "Sound", "");
    page.stayTime = script::GetFloat(table, "StayTime", page.stayTime);
    page.fadeIn = script::GetFloat(table, "FadeIn", page.fadeIn);
    page.fadeOut = script::GetFloat(table, "FadeOut", page.fadeOut);
    page.soundTime = script::GetFloat(table, "SoundTime", page.soundTime);
    page.allowSkip = script::GetBool(table, "AllowSkip", page.allowSkip);
    page.playDuringFadeIn = script::GetBool(table, "PlayDuringFadeIn", page.playDuringFadeIn);
    page.fullscreen = script::GetBool(table, "Fullscreen", page.fullscreen);
    return page;
}

} // namespace

BootLoader::BootLoader(bool skipAllowed) : skipEnabled(skipAllowed)
{
    EnableInput(false);
}

BootLoader::~BootLoader()
{
    // The pages go while the loader they point back to is still whole.
    next.reset();
    current.reset();
    EnableInput(false);
}

void BootLoader::EnableInput(bool on)
{
    KeyboardListener::enabled = on;
    MouseListener::enabled = on;
}

void BootLoader::LoadPages(const std::string& file)
{
    pages.clear();
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, file, kPagesFileLimits)) {
        BOOT_LOG(util::MSG_ERROR) << "Unable to load bootloader files from file " << file << "!";
        return;
    }
    const luaplus::Value list = script::GetGlobal(state.get(), "Pages");
    const int32_t count = list.IsTable() ? list.Count() : 0;
    for (int32_t i = 1; i <= count; ++i) {
        const luaplus::Value entry = list.Entry(i);
        if (entry.IsTable())
            pages.push_back(ReadPage(entry));
    }
}

void BootLoader::SetPrePageCallback(PageCallback function, void* data)
{
    prePage_ = function;
    prePageData_ = data;
}

void BootLoader::Update()
{
    util::FrameTimer& timer = util::FrameTimer::Instance();
    // The -1 set at construction marks the first update. The input goes on before ShowPage(0),
    // which turns it off again when no page can be made.
    if (lastUpdateTime < 0.0f)
        EnableInput(true);
    lastUpdateTime = timer.Total();
    const float dt = timer.SmoothedDelta();
    GameFlowManager::Get().GetAudio().Tick(dt);
    if (pageIndex < 0)
        ShowPage(0);
    if (finished)
        return;
    if (current) {
        current->Tick(dt);
        if (current->done) {
            // ShowPage clears this flag when another page begins, so it stays true only after the
            // last one. OnEnd has to come first because ShowPage destroys the page.
            pageEnded = true;
            current->OnEnd();
            ShowPage(pageIndex + 1);
        }
    }
    // The pages run before the game's own frames: they keep the window
    // answering themselves.
    GameApp* app = GameApp::Get();
    if (app && app->handler) {
        app->handler->Sleep();
        app->handler->Tick(dt);
        // Quitting leaves the current page in place without its OnEnd; what it still holds is
        // released when it is destroyed.
        if (app->handler->quitRequested)
            finished = true;
    }
}

void BootLoader::ShowPage(int32_t index)
{
    current.reset();
    // The page made ahead is the one asked for: pages before it that could
    // not be made were dropped when it was made.
    current = next && index == pageIndex + 1 ? std::move(next) : MakePage(index);
    // Drops a page made ahead that was not the one asked for; after the move above the pointer is
    // null already.
    next.reset();
    if (!current) {
        EnableInput(false);
        finished = true;
        return;
    }
    pageIndex = index;
    current->ApplyPage(&pages[static_cast<size_t>(index)]);
    current->OnBegin();
    pageEnded = false;
    skipRequested = false;
    // The current page keeps a pointer to its record in the list. Making the page ahead erases
    // entries from index + 1 on only, which leaves that record where it is.
    next = MakePage(index + 1);
    nextDrawn = false;
}

// Erasing a bad entry moves the following one into the same index, so the loop tries again without
// counting up. With pages A, B, C and index 1, a B that cannot be made is erased and C is returned
// as page 1.
std::unique_ptr<BootLoaderState> BootLoader::MakePage(int32_t index)
{
    while (index >= 0 && index < static_cast<int32_t>(pages.size())) {
        const BootPage& page = pages[static_cast<size_t>(index)];
        std::unique_ptr<BootLoaderState> made(BootLoaderState::Create(page.kind, this));
        if (!made) {
            BOOT_LOG(util::MSG_ERROR) << "Invalid bootloader state : " << page.kind << " found. Dropping";
        } else {
            made->SetImage(page.image);
            if (made->IsLoaded())
                return made;
        }
        pages.erase(pages.begin() + index);
    }
    return nullptr;
}

void BootLoader::RequestSkip()
{
    if (skipRequested)
        return;
    // A skip the page refuses leaves the flag clear, so a later key or click asks again. ShowPage
    // clears it for the next page.
    if (!current || current->Skip())
        skipRequested = true;
}

void BootLoader::OnKeyUp(const input::KeyState& key)
{
    if (skipEnabled && (skipKeys.empty() || std::find(skipKeys.begin(), skipKeys.end(), key.code) != skipKeys.end()))
        RequestSkip();
}

void BootLoader::OnRelease(Button /*button*/, Pointer /*pointer*/)
{
    if (skipEnabled)
        RequestSkip();
}

void BootLoader::Render()
{
    Graphics* graphics = Graphics::Get();
    if (finished || !current || !graphics)
        return;
    GameApp* app = GameApp::Get();
    if (app && app->ShouldSkipRender())
        return;
    // The early returns all come before this point, so the caller's filter setting is put back on
    // every path that changes it.
    const bool filter = graphics->linearFilter;
    graphics->SetLinearFilter(true);
    graphics->SetDefaultStates();
    graphics->Clear(kBlack, 1.0f, 0, true, true, true);
    if (graphics->BeginScene()) {
        // This has to precede the current page, since its black cover would hide anything drawn
        // earlier. The flag is set only inside a scene that began, so a failed frame leaves the
        // drawing for a later one.
        if (next && !nextDrawn) {
            next->RenderCovered();
            nextDrawn = true;
        }
        if (prePage_)
            prePage_(prePageData_);
        current->Render();
        FontManager::Get().FlushText();
        dd::DdMan::Instance().Render2D();
        app::CursorLink::Current().Draw();
        graphics->EndScene();
        graphics->Present();
    } else if (app) {
        app->TryRecoverDevice();
    }
    graphics->SetLinearFilter(filter);
}

} // namespace gameflow
