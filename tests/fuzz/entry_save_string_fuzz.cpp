// Arbitrary bytes as the saved text of a cutscene-entry item (the save file
// is outside input), restored onto an item whose entries a small source
// makes for any file name, then shown and ticked: the item loads the file
// named before "[", and what it then saves names the same file and restores
// to the same text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/ui/effect_entries.h"
#include "engine/util/log.h"
#include "hom/items/video/hom_item_vfxentry.h"
#include "hom/rooms/hom_room.h"

namespace {

// Ten seconds of frames of a tenth of a second.
class Entry : public ui::EffectEntry {
public:
    explicit Entry(std::string file) : file(std::move(file)) {}
    void Start() override { time = 0.0f; }
    void Advance(float dt) override { Seek(time + dt); }
    void Draw(const math::Vec2&, float) override {}
    int32_t FrameCount() const override { return 100; }
    int32_t CurrentFrame() const override { return static_cast<int32_t>(std::ceil(time / FrameTime() - 0.001f)); }
    float Progress() const override { return time / 10.0f; }
    std::string Name() const override { return file; }
    float Time() const override { return time; }
    float FrameTime() const override { return 0.1f; }
    void Seek(float seconds) override { time = seconds < 0.0f ? 0.0f : (seconds > 10.0f ? 10.0f : seconds); }
    void Rewind() override { time = 0.0f; }

    std::string file;
    float time = 0.0f;
};

class Source : public ui::EffectEntrySource {
public:
    ui::EffectEntry* Acquire(const std::string&, const std::string& file) override { return new Entry(file); }
    void Release(ui::EffectEntry* entry) override { delete entry; }
};

struct Scene {
    Scene()
    {
        ui::EffectEntrySource::Install(&source);
        room.name = "study";
        item = new hom::HOMItemVFXEntry(&room, "container");
        item->Init("reel", "", 0, 0, 80, 160, 0, "");
        room.AddItem(item);
        item->Paused = true;
    }

    std::string RestoreAndSave(const std::string& text)
    {
        item->SetCustomState(text);
        // Shown again: a restored frame is sought to.
        item->OnVisibleChanged();
        for (int i = 0; i < 3; ++i)
            item->Tick(0.1f);
        return item->GetCustomState();
    }

    Source source;
    hom::HOMRoom room;
    hom::HOMItemVFXEntry* item = nullptr;
};

Scene* scene = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    util::Log::Instance().queueWhileClosed = false;
    scene = new Scene;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.empty())
        return 0;
    const std::string file = text.substr(0, text.find('['));
    const std::string saved = scene->RestoreAndSave(text);
    if (!scene->item->persistent)
        std::abort();
    // An empty file name leaves the entry loaded before.
    if (!file.empty() && saved.substr(0, saved.find('[')) != file)
        std::abort();
    if (scene->RestoreAndSave(saved) != saved)
        std::abort();
    return 0;
}
