// The game-run kit's bodies, compiled once for the test program instead of
// in every source that includes the kit.
#include "tests/game/game_run.h"

namespace gametest {

// The window takes the same kWidth and kHeight that MoveTo and Button multiply by, so a fraction
// such as 0.5 lands at the same spot in every run.
std::vector<std::string> RunArguments()
{
    return {"-size", std::to_string(kWidth), std::to_string(kHeight), "-fixedstep", std::to_string(kFramesPerSecond)};
}

// Averages each channel over a rectangle given in fractions of the picture. For a picture 100
// pixels wide, left 0.25 and width 0.5 cover columns 25 to 74, as the far edge is left out. The
// shot must hold a picture and the rectangle at least one whole pixel, since the sums are divided
// by the pixel count.
std::vector<double> Shot::Mean(float left, float top, float width, float height) const
{
    std::vector<double> sum(bytesPerPixel, 0.0);
    // The width and height parameters hide the members of the same name, so the picture's own size
    // needs this->.
    const uint32_t x0 = static_cast<uint32_t>(left * this->width);
    const uint32_t y0 = static_cast<uint32_t>(top * this->height);
    const uint32_t x1 = static_cast<uint32_t>((left + width) * this->width);
    const uint32_t y1 = static_cast<uint32_t>((top + height) * this->height);
    // The row length comes from the byte count, not from width times bytes per pixel, so padding
    // at the end of rows doesn't shift the pixels read.
    const uint32_t pitch = static_cast<uint32_t>(pixels.size() / this->height);
    for (uint32_t y = y0; y < y1; ++y)
        for (uint32_t x = x0; x < x1; ++x)
            for (uint32_t c = 0; c < bytesPerPixel; ++c)
                sum[c] += pixels[y * pitch + x * bytesPerPixel + c];
    for (double& s : sum)
        s /= static_cast<double>((x1 - x0) * (y1 - y0));
    return sum;
}

// Sums the absolute differences channel by channel: {10, 20, 30} against {12, 20, 27} gives 5.
// Channels that only one side has are ignored, and an empty side gives 0.
double Distance(const std::vector<double>& a, const std::vector<double>& b)
{
    double d = 0.0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        d += std::abs(a[i] - b[i]);
    return d;
}

// Counts the pixels of a rectangle, in fractions as for Shot::Mean, that differ noticeably between
// two pictures. Row length, size and pixel stride are taken from the first picture and used to
// index both, so the two must have the same size and format.
int Changed(const Shot& a, const Shot& b, float left, float top, float width, float height)
{
    const uint32_t pitch = static_cast<uint32_t>(a.pixels.size() / a.height);
    int changed = 0;
    for (uint32_t y = static_cast<uint32_t>(top * a.height); y < static_cast<uint32_t>((top + height) * a.height); ++y)
        for (uint32_t x = static_cast<uint32_t>(left * a.width); x < static_cast<uint32_t>((left + width) * a.width);
             ++x) {
            const size_t at = y * pitch + x * a.bytesPerPixel;
            int d = 0;
            // Only the first three bytes of a pixel count; a fourth is ignored. The pictures must
            // therefore have at least three bytes per pixel.
            for (uint32_t c = 0; c < 3; ++c)
                d += std::abs(static_cast<int>(a.pixels[at + c]) - static_cast<int>(b.pixels[at + c]));
            // The tolerance is on the sum of the three channels: differences of 2, 2 and 2 make 6
            // and pass as equal, while 3, 2 and 2 make 7 and count as a change.
            changed += d > 6 ? 1 : 0;
        }
    return changed;
}

void MoveTo(float x, float y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int32_t>(x * kWidth);
    e.motion.y = static_cast<int32_t>(y * kHeight);
    Push(e);
}

// The event carries its own position, but it sends no motion event; Player::Click and AddDrag call
// MoveTo first so that the pointer is there before the press.
void Button(float x, float y, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int32_t>(x * kWidth);
    e.button.y = static_cast<int32_t>(y * kHeight);
    Push(e);
}

void Key(SDL_Keycode key, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    Push(e);
}

// SDL's text field has a fixed size, and SDL_strlcpy cuts what doesn't fit. Longer text has to be
// sent in several calls.
void Type(const char* text)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    Push(e);
}

// A missing widget counts as not shown, so steps can ask for a widget before its screen has been
// built.
bool Shown(const char* name)
{
    const ui::UIWidget* widget = Widget(name);
    return widget && widget->IsVisibleInTree();
}

bool HintButtonReady()
{
    const WyrGameUI* hud = WyrGameUI::Get();
    return Shown(WyrGameUI::kHintButton) && hud && hud->IsHintReady() && !hud->IsPanelSliding();
}

// With no HUD there is no banner, so the answer is true. Otherwise both must be over: the notice's
// live banner, if there is a notice, and the goals panel, which must be fully hidden and not
// merely on its way out.
bool NoGoalBanner()
{
    WyrGameUI* hud = WyrGameUI::Get();
    const GoalNotice* notice = hud ? hud->GetGoalNotice() : nullptr;
    return !hud || ((!notice || !notice->IsBannerLive()) && hud->GetPanelState(WyrGameUI::kGoalsPanel) == HudPanel::kHidden);
}

// The common test for "a click will now arrive", used by most steps that look for a button or a
// room. It turns false while a state transition runs, a HUD panel slides in play, the top popup
// moves, or the dimmer lingers after the last popup.
bool Settled()
{
    // In play the room holds its clicks while a HUD panel slides (the
    // display stands still, mid-slide, in the other states).
    const bool inPlay = dynamic_cast<const WyrGameState*>(Flow().GetCurrentState()) != nullptr;
    if (Flow().IsTransitionRunning() || (inPlay && WyrHudLink::Current().IsPanelSliding()))
        return false;
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    const gameflow::UIPopup* top = popups.GetTopPopup();
    // With a popup up, only that popup's movement matters. The dimmer isn't consulted here,
    // because it may well stay visible behind an open popup.
    if (top)
        return !popups.IsRootMoving(top);
    // The dimmer fading out after the last popup still takes the clicks.
    return !popups.dimmer || !popups.dimmer->IsVisibleInTree();
}

// The popup can be found in the container while closed, so its open flag decides.
bool DifficultyAsked()
{
    const hom::HOMUIPopup* popup = hom::HOMPopupContainer::Get().Find(WyrDifficultyUI::kName);
    return popup && popup->open;
}

// Being in the menu state isn't enough: the intro must be gone, the panels shown and everything at
// rest before a step may click there.
bool OnMenu()
{
    const auto* menu = dynamic_cast<const WyrMainMenuState*>(Flow().GetCurrentState());
    return menu && !menu->HasIntro() && menu->PanelsShown() && Settled();
}

// Finds the slot showing an item by name, or null. An entry whose shown count is 0 is passed over,
// so an item can be in the inventory's entries and still have no slot here. The pointer belongs to
// the inventory; steps look it up afresh each time and don't keep it.
const hom::InventorySlot* SlotOf(const char* name)
{
    if (!hom::HOMInventory::HasCurrent())
        return nullptr;
    const hom::HOMInventory& inventory = hom::HOMInventory::Current();
    for (int32_t i = 0; i < inventory.GetSlotCount(); ++i) {
        const hom::InventorySlot* slot = inventory.GetSlot(i);
        if (slot && slot->entry && slot->entry->item && slot->entry->item->name == name &&
            slot->entry->ShownCount() > 0)
            return slot;
    }
    return nullptr;
}

bool HasFind(const char* name)
{
    return hom::HOMInventory::HasCurrent() && hom::HOMInventory::Current().HasItem(name, true, false);
}

// An empty string means that nothing is held, which AddTakeFromSlot relies on to see a free hand.
std::string Carried()
{
    const hom::ItemInfo* item = hom::HOMDragItem::Get().GetItem();
    return item ? item->name : std::string();
}

// Drives the script, one step at most per tick. A step's done() is both its action and its test:
// it is called every tick until it returns true, so a step that acts and returns false acts again
// on the next tick. After a Click the following tick only sends the release, so the next step
// first runs two ticks after the press.
void Player::Tick()
{
    FlowRelay::Tick();
    // A click's release comes a frame after its press, as a hand's does.
    if (release_) {
        Button(releaseX_, releaseY_, false);
        release_ = false;
        return;
    }
    // Once failed, no further step runs; the program is only waiting to handle the quit event sent
    // below.
    if (next_ >= steps_.size() || failed)
        return;
    const auto now = std::chrono::steady_clock::now();
    // The clock of the first step starts when that step is first reached, so the program's startup
    // before it isn't charged against the deadline.
    if (!started_) {
        started_ = true;
        stepStart_ = now;
    }
    if (steps_[next_].done()) {
        ++next_;
        stepStart_ = now;
        // Both limits must be passed. A fast run can use up the frames in little time, and a slow
        // machine can use up the time in few frames; neither alone means that the step is stuck.
        stepFrames_ = 0;
    } else if (++stepFrames_ > kStepDeadlineFrames && now - stepStart_ > kStepDeadline) {
        failed = true;
        // The state and whether the display was settled are recorded now, because both are gone by
        // the time Play reports the failure.
        failedStep = steps_[next_].what + " (state " + Flow().GetCurrentStateName() +
                     (Settled() ? ", settled" : ", moving") + ")";
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

// The step is done as soon as the event is queued. It belongs at the end of a script: Play returns
// only when the program's main function does.
void Player::AddQuit()
{
    Add("the window closes", [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return true;
    });
}

// Sends the press now and leaves the release to the next Tick. Only one release position is kept,
// so a step may click at most once.
void Player::Click(float x, float y)
{
    MoveTo(x, y);
    Button(x, y, true);
    release_ = true;
    releaseX_ = x;
    releaseY_ = y;
}

void Player::RequestShot(Shot* shot)
{
    *shot = Shot();
    // The shot was emptied first, so empty pixels mean "not arrived yet" to the waiting steps. Its
    // address travels with the request as user data, so the shot must stay alive until OnShot has
    // run.
    Graphics::Get()->RequestScreenshot("first_light", ScreenshotRequest::kInMemory, &Player::OnShot, shot);
}

// Takes pictures until one satisfies the check. The first tick asks for a picture, later ticks
// wait while it is empty, and a picture that fails the check is dropped and another requested. The
// flag is shared because the step is stored as a function object that can be copied. The shot is
// held by reference and must outlive the run.
void Player::AddShotUntil(std::string what, Shot& shot, std::function<bool(const Shot&)> check)
{
    auto asked = std::make_shared<bool>(false);
    Add(std::move(what), [this, &shot, check, asked] {
        if (*asked && shot.pixels.empty())
            return false;
        if (*asked && check(shot))
            return true;
        RequestShot(&shot);
        *asked = true;
        return false;
    });
}

// A failed request leaves the shot empty, so the step waiting for it runs into its deadline and is
// named in the failure. The request's format value is used directly as the number of bytes per
// pixel.
void Player::OnShot(ScreenshotRequest* request)
{
    auto* shot = static_cast<Shot*>(request->userData);
    if (!request->succeeded)
        return;
    shot->width = request->width;
    shot->height = request->height;
    shot->bytesPerPixel = request->format;
    shot->pixels = request->pixels;
}

GameRunTest::GameRunTest()
{
    mkdir(dir_.Join("data").c_str(), 0700);
    mkdir(dir_.Join("run").c_str(), 0700);
}

// The body of a destructor runs before the members are destroyed, so the log is closed while the
// temporary folder dir_ still exists. The link is cleared again in case a test installed one
// itself.
GameRunTest::~GameRunTest()
{
    app::FlowLink::Install(nullptr);
    util::Log::Instance().Close();
}

// Runs the whole program with the player attached and returns its exit code. The player is
// attached only for the length of the run, so the link never points at a player that has gone. The
// checks are expectations, not assertions, so the code is returned even after a stuck step.
int GameRunTest::Play(Player& player)
{
    app::FlowLink::Install(&player);
    const int code = WyrMain(RunArguments());
    app::FlowLink::Install(nullptr);
    EXPECT_FALSE(player.failed) << "stuck at: " << player.failedStep;
    EXPECT_TRUE(player.Finished());
    return code;
}

// Adds the steps from program start to a main menu at rest. The steps hold references to the test
// and the player, which must both outlive the run. The optional beforeMenu is itself a step: it is
// called every tick until it returns true.
void GameRunTest::ThroughBootToMenu(Player& player, std::function<bool()> beforeMenu)
{
    player.Add("the boot pages show", [this, &player] {
        auto* loading = dynamic_cast<gameflow::LoadingState*>(Flow().GetCurrentState());
        return loading && loading->bootLoader && loading->bootLoader->CurrentPage();
    });
    player.Add("a click skips each boot page", [this, &player] {
        auto* loading = dynamic_cast<gameflow::LoadingState*>(Flow().GetCurrentState());
        // A missing loader, or a state that is no longer the loading state, means that the boot
        // pages are over and ends the step.
        gameflow::BootLoader* boot = loading ? loading->bootLoader.get() : nullptr;
        if (!boot)
            return true;
        // While a skip is pending no further click is sent, which could otherwise hit the next
        // page. The page index counts from 0, so a skip seen on index 2 raises skipped_ to 3; the
        // maximum keeps repeated ticks from counting twice.
        if (boot->skipRequested)
            skipped_ = std::max(skipped_, boot->pageIndex + 1);
        else if (boot->CurrentPage()) {
            player.Click(0.5f, 0.5f);
        }
        return false;
    });
    if (beforeMenu)
        player.Add("before the menu", std::move(beforeMenu));
    player.Add("the loading screen hands over to the main menu", [&] { return OnMenu(); });
}

void GameRunTest::AddProfileSteps(Player& player, const std::string& name)
{
    AddNewProfile(player, name);
    // Writes the tutorial's stage straight into the store, after AddNewProfile's steps have made
    // sure that the profile is the current one.
    player.Add("the first tutorial counted as offered", [] {
        GameApp::GetRMS()->SetIntVar(WyrTutorial::kTutorialStageVar, 1);
        return true;
    });
}

void GameRunTest::AddAchievementNotices(Player& player, bool on)
{
    // Sets the stored flag and also the running achievements object, if there is one, so the
    // choice holds at once as well as in the store.
    player.Add(on ? "achievement notices on" : "achievement notices off", [on] {
        GameApp::GetRMS()->SetNotificationsFlag(on);
        if (GameApp::Get()->achievements)
            GameApp::Get()->achievements->SetNotificationsOn(on);
        return true;
    });
}

// Needs a store without profiles, since it waits for a count of exactly one. It ends with
// achievement notices off, so a test that wants them has to turn them on afterwards.
void GameRunTest::AddNewProfile(Player& player, const std::string& name)
{
    player.Add("the new-profile box opens", [] { return Shown("NAME") && Settled(); });
    AddNameSteps(player, name);
    player.Add("the profile exists", [name] {
        const GameRMS* store = GameApp::GetRMS();
        return store->GetProfileCount() == 1 && store->GetCurrentProfileName() == name && OnMenu() &&
               !Shown("NAME");
    });
    AddAchievementNotices(player, false);
}

void GameRunTest::AddNameSteps(Player& player, const std::string& name)
{
    player.Add("the name typed", [name] {
        if (!Shown("NAME") || !Settled())
            return false;
        // Clears a name already in the box, up to 24 characters. Anything left over would make the
        // next step's comparison fail until its deadline.
        for (int i = 0; i < 24; ++i) {
            Key(SDLK_BACKSPACE, true);
            Key(SDLK_BACKSPACE, false);
        }
        Type(name.c_str());
        return true;
    });
    // OK is pressed only once the box shows exactly the name, so a profile can't be made from
    // half-typed text.
    player.Add("OK pressed", [&player, name] {
        if (Widget("NAME")->GetText() != name)
            return false;
        player.Click(Widget("OKWidget"));
        return true;
    });
}

// Null unless the play state is current and the display is settled. Callers take null as "not yet"
// and ask again on the next tick.
hom::HOMRoom* GameRunTest::RoomInPlay()
{
    if (Flow().GetCurrentStateName() != WyrGameState::kName || !Settled())
        return nullptr;
    auto* play = dynamic_cast<WyrGameState*>(Flow().GetCurrentState());
    return play ? play->currentRoom : nullptr;
}

hom::HOMItem* GameRunTest::ItemInPlay(const char* name)
{
    hom::HOMRoom* room = RoomInPlay();
    return room ? room->FindItem(name, false, nullptr) : nullptr;
}

// Gives the first transition found for the item, or null for a null item or one that isn't moving.
// Taking the front relies on a true result from FindTransitions meaning at least one entry.
hom::HOMItemTransition* GameRunTest::FlightOf(hom::HOMItem* item)
{
    std::vector<hom::HOMItemTransition*> found;
    if (!item || !hom::HOMItemTransitionManager::Get().FindTransitions(item, nullptr, nullptr, &found))
        return nullptr;
    return found.front();
}

std::string GameRunTest::RoomName()
{
    const hom::HOMRoom* room = RoomInPlay();
    auto* play = dynamic_cast<WyrGameState*>(Flow().GetCurrentState());
    // A room in play means that the cast above succeeded too, as RoomInPlay makes the same cast,
    // so play is only used when it isn't null. While a room change is pending the name is empty,
    // so a step waiting for "hall" can't pass on the room being left.
    return room && !play->IsRoomChangePending() ? room->GetName() : std::string();
}

// Reads the room from the profile's current subgame, not from the play state, so it needs no room
// in play.
std::string GameRunTest::SavedRoom()
{
    const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
    return profile && profile->currentSubgame ? profile->currentSubgame->currentRoom : std::string();
}

// Plays with the log captured and returns the lines from logFrom_ on: with 50 lines and logFrom_
// at 20, the last 30. capture_ points at a local object, so it is cleared before returning. When a
// step got stuck, the whole log goes to standard error, not just the returned part.
std::vector<testkit::LogCapture::Line> GameRunTest::PlayLogged(Player& player)
{
    testkit::LogCapture capture;
    capture_ = &capture;
    logFrom_ = 0;
    EXPECT_EQ(Play(player), 0);
    capture_ = nullptr;
    if (player.failed)
        std::cerr << capture.All();
    return {capture.Lines().begin() + static_cast<std::ptrdiff_t>(std::min(logFrom_, capture.Lines().size())),
            capture.Lines().end()};
}

// Returns the first .rms file the folder lists. The order of listing isn't defined, so the result
// is only certain with a single save. A missing folder sets the error code instead of throwing,
// and gives an empty name.
std::string GameRunTest::SaveFileName() const
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Join(kSaveFolder), error))
        if (entry.path().extension() == ".rms")
            return entry.path().filename().string();
    return std::string();
}

std::string GameRunTest::SaveFileBytes() const
{
    const std::string name = SaveFileName();
    // The folder and the name are joined as plain text, so kSaveFolder has to end with its own
    // separator.
    return name.empty() ? std::string() : dir_.ReadFile(kSaveFolder + name);
}

// The click goes out at once without waiting for the room to settle, so the step before must leave
// the room ready. The item's name is kept as a pointer and must live as long as the run.
void GameRunTest::AddPickUp(Player& player, const char* item, float x, float y)
{
    player.Add(std::string("the ") + item + " clicked", [&player, x, y] {
        player.Click(x, y);
        return true;
    });
    player.Add(std::string("the ") + item + " in its slot", [item] { return SlotOf(item) && Settled(); });
}

void GameRunTest::AddTakeFromSlot(Player& player, const char* name)
{
    player.Add(std::string("the ") + name + " taken from its slot", [&player, name] {
        const hom::InventorySlot* slot = SlotOf(name);
        // The hand must be empty: with another item held, a click on the slot would not be a plain
        // pick-up.
        if (!slot || !Settled() || !Carried().empty())
            return false;
        player.Click(slot->mainWidget);
        return true;
    });
    player.Add(std::string("the ") + name + " carried", [name] { return Carried() == name; });
}

// The given click is called once and nothing waits for its effect; the caller adds the step that
// checks it.
void GameRunTest::AddUse(Player& player, const char* carried, std::function<void()> click)
{
    AddTakeFromSlot(player, carried);
    player.Add(std::string("the ") + carried + " used", [click] {
        click();
        return true;
    });
}

void GameRunTest::AddClick(Player& player, const std::string& what, float x, float y)
{
    player.Add(what, [&player, x, y] {
        player.Click(x, y);
        return true;
    });
}

void GameRunTest::AddClick(Player& player, const std::string& what, const math::Vec2& at)
{
    AddClick(player, what, at.x, at.y);
}

// Spreads the drag over eight moves, each a step and so a tick of its own: from 0.2 to 0.6 the
// pointer goes to 0.25, 0.30 and so on up to 0.6. It uses Button instead of Player::Click, whose
// automatic release would end the drag on the next tick.
void GameRunTest::AddDrag(Player& player, const std::string& what, float fromX, float toX, float y)
{
    constexpr int kSteps = 8;
    player.Add(what + ": pressed", [fromX, y] {
        MoveTo(fromX, y);
        Button(fromX, y, true);
        return true;
    });
    for (int step = 1; step <= kSteps; ++step) {
        const float x = fromX + (toX - fromX) * static_cast<float>(step) / kSteps;
        player.Add(what + ": moved", [x, y] {
            MoveTo(x, y);
            return true;
        });
    }
    player.Add(what + ": released", [toX, y] {
        Button(toX, y, false);
        return true;
    });
}

void GameRunTest::AddWait(Player& player, const std::string& what, std::function<bool()> done)
{
    auto frames = std::make_shared<int>(0);
    // The first three ticks are always let pass and done() is first called on the fourth, so input
    // sent by the step before has time to act and an old state isn't taken for the result.
    player.Add(what, [frames, done] { return ++*frames > 3 && done(); });
}

// Takes one picture with the pointer parked at rest. The counter stays at 0 until the goal banner
// is gone; then the pointer moves on count 1 and the picture is requested on count 5, so hover
// effects get a few frames to fade. The shot must be empty on entry, or the step ends before
// requesting anything.
void GameRunTest::AddShot(Player& player, const std::string& what, const math::Vec2& rest, Shot& shot)
{
    auto frames = std::make_shared<int>(0);
    player.Add(what, [&player, &shot, rest, frames] {
        if (*frames == 0 && !NoGoalBanner())
            return false;
        if (*frames == 0)
            MoveTo(rest.x, rest.y);
        if (++*frames == 5)
            player.RequestShot(&shot);
        return !shot.pixels.empty();
    });
}

void GameRunTest::AddIntoStudy(Player& player)
{
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
}

void GameRunTest::AddPlay(Player& player, const char* difficulty)
{
    player.Add("the play button", [this, &player] {
        MarkLog();
        player.Click(Widget("PLAY_GAME"));
        return true;
    });
    // The flag is shared between steps: AddDifficultyChosen sets it during the run when a new game
    // starts, and AddStorySkipped then knows whether a story is to be expected.
    auto newGame = std::make_shared<bool>(false);
    AddDifficultyChosen(player, difficulty, newGame);
    AddStorySkipped(player, newGame);
}

hom::HOMOverlay* GameRunTest::StoryOverlay()
{
    return HOMPopupManager::Get().FindOverlay("", hom::HOMOverlay::kStory, nullptr);
}

hom::HOMStorySummary* GameRunTest::StorySummary()
{
    return dynamic_cast<hom::HOMStorySummary*>(hom::HOMPopupContainer::Get().Find(hom::HOMStorySummary::kName));
}

void GameRunTest::AddStorySkipped(Player& player, std::shared_ptr<const bool> due, Shot* story, Shot* summary)
{
    // The flag is read when a step runs, not when it is added, as its value is only known by then.
    // A null due means that the story must come; a due holding false lets the story steps pass at
    // once. The optional picture steps don't ask it.
    auto skip = [due] { return due && !*due; };
    // A button still moving would be somewhere else by the time the click arrives, so it must be
    // visible and free of movers, with the display settled.
    auto ready = [](const ui::UIWidget* widget) {
        return widget && widget->IsVisibleInTree() && !widget->HasMoversInTree() && Settled();
    };
    player.Add("a story plays over the hall", [skip, ready] {
        const hom::HOMStory* told = hom::HOMStory::Find();
        return skip() || (StoryOverlay() && told && told->IsActive() && ready(told->skipButton));
    });
    if (story)
        player.AddShotUntil("a picture of the story", *story, [](const Shot&) { return true; });
    // The story and its button are used without a check, because the step that waits for them has
    // just passed.
    player.Add("the story's skip button clicked", [&player, skip] {
        if (!skip())
            player.Click(hom::HOMStory::Find()->skipButton);
        return true;
    });
    player.Add("the story's summary up", [skip, ready] {
        const hom::HOMStorySummary* shown = StorySummary();
        return skip() || (shown && shown->open && ready(shown->closeButton));
    });
    if (summary)
        player.AddShotUntil("a picture of the summary", *summary, [](const Shot&) { return true; });
    player.Add("the story's summary closed", [&player, skip] {
        if (!skip())
            player.Click(StorySummary()->closeButton);
        return true;
    });
    player.Add("the story over, the player in the hall", [skip] {
        const hom::HOMStorySummary* summary = StorySummary();
        return skip() || (!StoryOverlay() && summary && !summary->open && RoomName() == "hall");
    });
}

void GameRunTest::AddPauseToMenu(Player& player)
{
    player.Add("Escape pressed", [] {
        Key(SDLK_ESCAPE, true);
        Key(SDLK_ESCAPE, false);
        return true;
    });
    // The button is looked up again every tick until the pause menu is up and at rest, since the
    // popup may not exist right after Escape.
    player.Add("the pause menu's main-menu button", [&player] {
        const hom::HOMUIPopup* pause = hom::HOMPopupContainer::Get().Find("pause");
        ui::UIWidget* button = pause && pause->panel ? pause->panel->FindChild("button4") : nullptr;
        if (!button || !button->IsVisibleInTree() || !Settled())
            return false;
        player.Click(button);
        return true;
    });
    player.Add("back on the menu", [] { return OnMenu(); });
}

// Passes in one of two ways. If the difficulty is asked, its button is clicked and newGame set to
// true; otherwise leaving the menu, its start video or a state change shows that a saved game goes
// on, and newGame keeps its value. The question is tested first, because the menu can still be the
// current state beneath it.
void GameRunTest::AddDifficultyChosen(Player& player, const char* button, std::shared_ptr<bool> newGame)
{
    player.Add(std::string("the difficulty ") + button + " chosen, or a saved game going on", [&player, button,
                                                                                               newGame] {
        if (DifficultyAsked()) {
            const hom::HOMUIPopup* popup = hom::HOMPopupContainer::Get().Find(WyrDifficultyUI::kName);
            ui::UIWidget* choice = popup->panel ? popup->panel->FindChild(button) : nullptr;
            if (!choice || !choice->IsVisibleInTree() || !Settled())
                return false;
            player.Click(choice);
            if (newGame)
                *newGame = true;
            return true;
        }
        const auto* menu = dynamic_cast<const WyrMainMenuState*>(Flow().GetCurrentState());
        return !menu || menu->startVideoPlaying || Flow().IsChanging();
    });
}

// Ends with the click on the door, not with the player in the study; AddInTheStudy or
// AddStudyAtRest waits for the arrival. The hall's chest is opened by setting its keyword in the
// store, so the puzzle itself isn't played.
void GameRunTest::IntoTheStudy(Player& player, const char* difficulty)
{
    AddPlay(player, difficulty);
    player.Add("standing in the hall", [] { return RoomName() == "hall"; });
    player.Add("the hall's chest is open, as its key would open it", [] {
        HOMGameRMS* store = HOMGameRMS::Get();
        return store && store->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    });
    player.Add("the door to the study clicked", [&player] {
        player.Click(kHallDoorX, kHallDoorY);
        return true;
    });
}

void GameRunTest::AddChestUnlocked(Player& player)
{
    player.Add("the chest's lock solved", [] {
        HOMGameRMS* store = HOMGameRMS::Get();
        // A missing store or a negative result makes the step try again on the next tick.
        return store && store->SetKeywords("chest_unlocked", false, nullptr, true) >= 0;
    });
}

hom::HOMChapterOverlay* GameRunTest::ChapterCard()
{
    // The static cast relies on overlays of the kChapter kind being chapter overlays; a null
    // result stays null.
    return static_cast<hom::HOMChapterOverlay*>(
        HOMPopupManager::Get().FindOverlay("", hom::HOMOverlay::kChapter, nullptr));
}

void GameRunTest::AddChapterCardAway(Player& player)
{
    // The volume is stored anew every tick until the card is fully shown, so the last value is the
    // one from before the clip. AddOpeningClipSkipped compares against it.
    auto music = std::make_shared<float>(-1.0f);
    player.Add("the chapter's card in full view", [music] {
        const hom::HOMChapterOverlay* card = ChapterCard();
        *music = MusicVolume();
        return card && card->panel && card->panel->IsVisible() && card->textAlpha >= 1.0f;
    });
    AddClick(player, "the chapter's card clicked", 0.5f, 0.3f);
    player.Add("the chapter's card gone", [] { return ChapterCard() == nullptr; });
    AddOpeningClipSkipped(player, music);
}

// Gives the video state only while a clip is really playing: it has its wrapper, isn't done and
// the display is settled. Otherwise null.
HOMVideoState* GameRunTest::PlayingVideo()
{
    auto* state = dynamic_cast<HOMVideoState*>(Flow().GetCurrentState());
    return state && state->wrapper && !state->done && Settled() ? state : nullptr;
}

void GameRunTest::AddOpeningClipSkipped(Player& player, std::shared_ptr<const float> musicBefore)
{
    player.Add("the opening clip plays", [] {
        const HOMVideoState* state = PlayingVideo();
        return state && state->videoName == "garden_opening";
    });
    player.Add("the clip's skip button clicked", [&player] {
        const HOMVideoState* state = PlayingVideo();
        if (!state || !state->skipWidget || !state->skipWidget->IsVisibleInTree())
            return false;
        player.Click(state->skipWidget);
        return true;
    });
    player.Add("back in the garden, the music back", [musicBefore] {
        // The comparison is exact, so a volume still fading back in keeps the step waiting until
        // it has fully returned.
        return RoomName() == "garden" && MusicVolume() == *musicBefore;
    });
}

void GameRunTest::AddInTheStudy(Player& player)
{
    auto frames = std::make_shared<int>(0);
    player.Add("standing in the study, its transition over", [frames] {
        const hom::HOMGameState* state = hom::HOMGameState::GetActive();
        // The counter comes last in the chain, so it grows only on ticks when all the other
        // conditions hold. The step passes on the eleventh such tick; the count isn't reset in
        // between.
        return RoomName() == "study" && state && !state->roomTransition && Settled() && ++*frames > 10;
    });
}

// Stricter than AddInTheStudy: it also waits until the lamp's light is visible with no actions
// left and no action sequence runs in the room.
void GameRunTest::AddStudyAtRest(Player& player)
{
    player.Add("standing in the study, its pan and its intro over", [] {
        hom::HOMRoom* room = RoomInPlay();
        const hom::HOMGameState* state = hom::HOMGameState::GetActive();
        if (RoomName() != "study" || !state || state->roomTransition)
            return false;
        // The room can't be null here, as RoomName gives "study" only with a room in play.
        const hom::HOMItem* light = room->FindItem("study_lamp_light", false, nullptr);
        return light && light->IsVisible() && light->actions.Empty() &&
               hom::HOMActionSequenceManager::Get().RoomRuns(room).empty();
    });
}

// The room is read when the step runs and written into the caller's string, which must outlive the
// run.
void GameRunTest::AddSavedRoom(Player& player, std::string& room)
{
    player.Add("the profile's room", [&room] {
        room = SavedRoom();
        return true;
    });
}

// Joins the texts of the lines at the given levels, one per row and in log order. No match gives
// an empty string, so a test can compare against that to show that nothing was logged at those
// levels.
std::string GameRunTest::TextsAt(const std::vector<testkit::LogCapture::Line>& lines, std::initializer_list<int32_t> levels)
{
    std::string out;
    for (const testkit::LogCapture::Line& line : lines)
        if (std::find(levels.begin(), levels.end(), line.level) != levels.end())
            out += line.text + "\n";
    return out;
}

} // namespace gametest
