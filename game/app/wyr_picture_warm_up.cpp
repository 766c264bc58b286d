#include "game/app/wyr_picture_warm_up.h"

#include <algorithm>
#include <cctype>

#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/res/decode_ahead_batch.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/util/log.h"
#include "engine/vfs/vfs.h"
#include "game/app/wyr_table_warm_up.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_main_menu_state.h"
#include "platform/luaplus/lua_state.h"
#include "platform/luaplus/lua_value.h"

namespace {

const char* const kLayouts[] = {WyrMainMenuState::kScreenFile, WyrGameState::kScreenFile};

// The picture kinds a widget's image loads from a file.
bool IsPictureName(const std::string& name)
{
    static const char* const kExtensions[] = {".png", ".jpg", ".dds", ".tga", ".bmp"};
    if (name.size() <= 4)
        return false;
    std::string tail = name.substr(name.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::any_of(std::begin(kExtensions), std::end(kExtensions),
                       [&tail](const char* extension) { return tail == extension; });
}

// One layout's walk: what it may still visit, and whether it said why it
// stopped short.
struct Walk {
    const char* file;
    size_t entriesLeft = WyrPictureWarmUp::kMaxEntries;
    bool warned = false;

    void Stop(const std::string& why)
    {
        if (!warned)
            LOG_MSG(util::MSG_WARNING, "wyr_app") << file << ": " << why << "; its other pictures are decoded later";
        warned = true;
    }
};

// The picture files the table names at any depth, once each.
void Collect(Walk& walk, const luaplus::Value& table, int32_t depth, std::vector<std::string>& names)
{
    if (depth > WyrPictureWarmUp::kMaxDepth) {
        walk.Stop("tables nested deeper than " + std::to_string(WyrPictureWarmUp::kMaxDepth) +
                  " are not looked into");
        return;
    }
    for (const luaplus::Value::Pair& pair : table.Pairs()) {
        if (walk.entriesLeft == 0) {
            walk.Stop("entries past the first " + std::to_string(WyrPictureWarmUp::kMaxEntries) +
                      " are not looked into");
            return;
        }
        --walk.entriesLeft;
        if (pair.value.IsTable()) {
            Collect(walk, pair.value, depth + 1, names);
            continue;
        }
        const std::string name = pair.value.IsString() ? pair.value.ToString() : std::string();
        if (IsPictureName(name) && std::find(names.begin(), names.end(), name) == names.end() &&
            vfs::VFS::Instance().Exists(name))
            names.push_back(name);
    }
}

} // namespace

WyrPictureWarmUp::WyrPictureWarmUp() = default;

WyrPictureWarmUp::~WyrPictureWarmUp() = default;

void WyrPictureWarmUp::List()
{
    listed_ = true;
    for (const char* layout : kLayouts) {
        std::unique_ptr<luaplus::State> state = script::CreateState(false);
        // A layout that does not load is reported when its screen is built.
        if (!state || !script::LoadScriptFile(*state, layout))
            continue;
        Walk walk{layout};
        Collect(walk, script::GetGlobal(state.get(), "Panel"), 1, names_);
    }
}

size_t WyrPictureWarmUp::DecodeShare()
{
    Graphics* graphics = Graphics::Get();
    if (!graphics)
        return 0;
    if (!listed_)
        List();
    const size_t shares = WyrTableWarmUp::kShares;
    const size_t share = (names_.size() + shares - 1) / shares;
    // Only pictures handed to the decode workers in an earlier frame are
    // made here, so that this frame makes textures of what they decoded
    // since; the share after them goes to the workers now. What the last
    // frame hands them is taken when the screens are built.
    const size_t end = std::min(queued_, next_ + share);
    const size_t decoded = end - next_;
    if (!batch_)
        batch_ = std::make_unique<res::DecodeAheadBatch>();
    for (; queued_ < std::min(names_.size(), end + share); ++queued_)
        batch_->Add(names_[queued_]);
    for (; next_ < end; ++next_)
        if (Image* image = graphics->LoadImage(names_[next_]))
            held_.emplace_back(image);
    return decoded;
}

void WyrPictureWarmUp::Release()
{
    held_.clear();
    batch_.reset();
}
