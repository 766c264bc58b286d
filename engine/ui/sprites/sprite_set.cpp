// The sprite-set registry: registration, look-up, pages and their crop,
// and letting page data go.
#include "engine/ui/sprites/sprite_set.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/render/graphics.h"
#include "engine/render/surface.h"
#include "engine/res/res_man.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"

namespace ui {

namespace {

// Keeps named sprite instances and owns them from registration on, and loads, crops and lets go
// the texture pages behind them. A name goes through AddInstance, which loads its page first
// unless loading is on demand; FindInstance later fills in a page that on-demand loading left out.
// Both paths meet in LoadPageImage, which decodes, and ApplyPage, which checks the crop and
// computes the uv rectangle. The lock guards the name table and the lists of retired instances and
// read files, but is not held while a picture is decoded. Clear parts instances that sprites still
// count themselves in from those that can go.
#define SET_LOG(level) LOG_MSG((level), "sprite_set")

// The page of a localised instance lives in the language's folder.
std::string PagePath(const SpriteInstance& instance)
{
    if (!instance.Has(SpriteInstance::kLocalized))
        return instance.file;
    // Just the file's last path component is kept, after either kind of slash: with language
    // "french", "Art/UI/Logo.tga" becomes "french/logo.tga".
    const size_t slash = instance.file.find_last_of("/\\");
    const std::string base = slash == std::string::npos ? instance.file : instance.file.substr(slash + 1);
    return util::ToLower(UIManager::Get().language + "/" + base);
}

// One crop of a page w (or h) pixels long; the names are those of the file.
void CheckCrop(SpriteInstance& instance, int32_t& clip, uint32_t length, bool squareAndOtherSmall, const char* axis,
               const char* extent)
{
    // Widened to 64 bits so that doubling a large crop cannot overflow and a negative crop
    // compares as negative. For a length of 256, a crop of 256 is an error, 128 draws the warning
    // (256 <= 256) and 127 passes.
    const int64_t size = length;
    if (size <= clip) {
        SET_LOG(util::MSG_ERROR) << "Error: " << instance.file << " Clip" << axis << " equal to or more than "
                                 << extent << "!!";
        // A localised instance keeps its crop even when this page is too small for it; the clamp
        // in ApplyPage then brings uvMax to 0 on that axis.
        if (!instance.Has(SpriteInstance::kLocalized))
            clip = 0;
    } else if (size <= 2 * static_cast<int64_t>(clip) && !squareAndOtherSmall) {
        SET_LOG(util::MSG_WARNING) << "Warning: " << instance.file << " Clip" << axis << " more than half image "
                                   << extent << ", could have cropped further!";
    } else if (clip < 0) {
        clip = 0;
        SET_LOG(util::MSG_BADDATA) << "Error: " << instance.file << " Clip" << axis << " is negative!!";
    }
}

// The crop checks and the page rectangle of a newly loaded page.
void ApplyPage(SpriteInstance& instance, std::unique_ptr<Image> page, float texelInset)
{
    const uint32_t w = page->width;
    const uint32_t h = page->height;
    const bool square = w == h;
    // X is checked before Y, so the second check sees clipX as already corrected. On a square page
    // the "could have cropped further" warning is held back while the other axis is cropped by
    // less than half.
    CheckCrop(instance, instance.clipX, w, square && 2 * static_cast<int64_t>(instance.clipY) < h, "X", "width");
    CheckCrop(instance, instance.clipY, h, square && 2 * static_cast<int64_t>(instance.clipX) < w, "Y", "height");
    // At least 1, so that a page of zero width or height does not divide by zero below.
    const float fw = static_cast<float>(std::max<uint32_t>(w, 1));
    const float fh = static_cast<float>(std::max<uint32_t>(h, 1));
    auto unit = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    instance.inset = math::Vec2(unit(texelInset / fw), unit(texelInset / fh));
    instance.uvMin = math::Vec2(0.0f, 0.0f);
    // Both corners are computed afresh on every load, so a second page after DropLocalizedPages
    // does not flip back what the first one flipped. A page 256 wide with clipX 64 gets uvMax.x =
    // 192 / 256 = 0.75.
    instance.uvMax = math::Vec2(unit((fw - static_cast<float>(instance.clipX)) / fw),
                                unit((fh - static_cast<float>(instance.clipY)) / fh));
    // GetFrameUV returns a single frame's rectangle untouched, so its flips must be put into the
    // corners here. Strips are flipped there frame by frame; swapping their corners here as well
    // would reverse the frame order.
    if (instance.frameCount <= 1) {
        if (instance.Has(SpriteInstance::kFlipU))
            std::swap(instance.uvMin.x, instance.uvMax.x);
        if (instance.Has(SpriteInstance::kFlipV))
            std::swap(instance.uvMin.y, instance.uvMax.y);
    }
    instance.page = std::move(page);
}

} // namespace

SpriteSet& SpriteSet::Get()
{
    // Never destroyed: sprites of other singletons count themselves out of
    // their instances while the process ends.
    static SpriteSet* const set = [] {
        // The initialiser of a function's static runs once even when two threads arrive together,
        // so one set is made and installed.
        auto* made = new SpriteSet;
        SpriteRegistry::Install(made);
        return made;
    }();
    return *set;
}

SpriteSet::SpriteSet() = default;

SpriteSet::~SpriteSet()
{
    // A set that is not the installed one must leave the slot alone, or its end would cut sprites
    // off from the set in use.
    if (Installed() == this)
        SpriteRegistry::Install(nullptr);
}

std::string SpriteSet::FitField(std::string_view text)
{
    const size_t keep = kNameField - 1;
    // The tail is kept: a text of 70 characters loses its first 7.
    return std::string(text.size() <= keep ? text : text.substr(text.size() - keep));
}

bool SpriteSet::Register(std::unique_ptr<SpriteInstance>& instance)
{
    // On success the table takes over ownership and the caller's pointer is left null; on false
    // the caller still owns the instance. The release comes after Add, so that an exception in Add
    // does not leak it.
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (instances_.Has(instance->name))
        return false;
    instances_.Add(instance->name, instance.get());
    instance.release();
    return true;
}

SpriteInstance* SpriteSet::AddInstance(const std::string& name, const std::string& file, int32_t spriteC,
                                       int32_t frameTime, bool flipU, bool flipV, int32_t clipX, int32_t clipY,
                                       bool force, int32_t setIndex, bool localized)
{
    {
        // An early look that spares loading a page for a taken name. The lock is dropped before
        // the load, so Register has to test again.
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (instances_.Has(name))
            return nullptr;
    }
    auto instance = std::make_unique<SpriteInstance>();
    instance->name = FitField(name);
    instance->file = FitField(file);
    // The sign of spriteC carries the direction of the strip: -8 means 8 frames stacked from top
    // to bottom, 8 means 8 frames side by side.
    instance->frameCount = std::abs(spriteC);
    instance->framesPerSecond = std::abs(frameTime);
    instance->clipX = clipX;
    instance->clipY = clipY;
    instance->setIndex = setIndex;
    instance->flags = (spriteC < 0 ? SpriteInstance::kVertical : 0u) | (force ? SpriteInstance::kForce : 0u) |
                      (flipU ? SpriteInstance::kFlipU : 0u) | (flipV ? SpriteInstance::kFlipV : 0u) |
                      (localized ? SpriteInstance::kLocalized : 0u) |
                      (clipX == 0 && clipY == 0 ? SpriteInstance::kNoCrop : 0u);
    if (!loadOnDemand.load() || force) {
        // Loaded before it is registered: nobody else sees it meanwhile.
        bool failed = false;
        std::unique_ptr<Image> page = LoadPageImage(*instance, failed);
        // No page, whether deferred or failed, means no instance: the new object is deleted here
        // and its name stays free.
        if (!page)
            return nullptr;
        ApplyPage(*instance, std::move(page), texelInset);
    }
    // Taken beforehand, because Register empties the unique_ptr when it succeeds.
    SpriteInstance* added = instance.get();
    return Register(instance) ? added : nullptr;
}

SpriteInstance* SpriteSet::FindInstance(const std::string& name)
{
    SpriteInstance* found = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        found = instances_.Find(name);
    }
    // Outside the lock, which LoadPage takes for itself. An instance whose page cannot be loaded
    // is still returned, with a null page.
    if (found && loadOnDemand.load() && !found->page)
        LoadPage(*found);
    return found;
}

const SpriteInstance* SpriteSet::FindRecord(const std::string& name) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return instances_.Find(name);
}

std::unique_ptr<Image> SpriteSet::LoadPageImage(SpriteInstance& instance, bool& failed)
{
    // Null has two meanings, told apart by this flag: a deferred load leaves it false and may be
    // tried again, while a missing Graphics or an unreadable picture sets it.
    failed = false;
    if (DeferImageLoading)
        return nullptr;
    Graphics* graphics = Graphics::Get();
    std::unique_ptr<Image> page(graphics ? graphics->LoadImage(PagePath(instance)) : nullptr);
    failed = !page;
    return page;
}

void SpriteSet::LoadPage(SpriteInstance& instance)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (instance.page || instance.Has(SpriteInstance::kLoadFailed))
            return;
    }
    // Decoded without the lock, so that the other thread never waits for a
    // picture; the first of two loads of one page is kept.
    bool failed = false;
    std::unique_ptr<Image> page = LoadPageImage(instance, failed);
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (instance.page)
        return;
    // The flag keeps later calls from trying a bad file again. A deferred load sets neither flag
    // nor page, so the next call does try.
    if (failed)
        instance.flags |= SpriteInstance::kLoadFailed;
    else if (page)
        ApplyPage(instance, std::move(page), texelInset);
}

void SpriteSet::ReleasePageData(SpriteInstance& instance)
{
    // The Image object stays, so LoadPage still counts the page as loaded; just the resource of
    // that name is released. Pages marked kForce are left resident.
    if (instance.page && !instance.Has(SpriteInstance::kForce))
        res::ResMan::Get().ReleaseResource(instance.page->GetName());
}

void SpriteSet::UnloadUnused(SpriteInstance& instance, bool always)
{
    // Passing always overrides the count of bound sprites, but not kForce, which ReleasePageData
    // still honours.
    if (always || instance.refCount <= 0)
        ReleasePageData(instance);
}

void SpriteSet::UnloadAll(bool always)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    for (const auto& item : instances_)
        UnloadUnused(*item.value, always);
}

void SpriteSet::DropLocalizedPages()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    for (const auto& item : instances_) {
        SpriteInstance& instance = *item.value;
        if (!instance.Has(SpriteInstance::kLocalized))
            continue;
        // A picture missing for one language may exist for the next, so an earlier failure must
        // not block the new load.
        instance.flags &= ~static_cast<uint32_t>(SpriteInstance::kLoadFailed);
        // The whole Image goes, unlike in ReleasePageData, since its replacement comes from
        // another path; a null page is what makes LoadPage run again.
        instance.page.reset();
    }
}

void SpriteSet::Clear()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // A sprite of an owner that outlives the run (a singleton's) may still
    // hold an instance and count itself out of it later: such an instance
    // is kept whole, its finished run's page let go, instead of deleted
    // under it.
    std::vector<std::unique_ptr<SpriteInstance>> held;
    // Retired instances with no sprite left stay behind in retired_ and are deleted when held
    // replaces it below.
    for (std::unique_ptr<SpriteInstance>& retired : retired_)
        if (retired->refCount > 0)
            held.push_back(std::move(retired));
    // Collected first, because removing entries while walking the table would disturb the walk.
    std::vector<SpriteInstance*> registered;
    for (const auto& item : instances_)
        if (item.value->refCount > 0)
            registered.push_back(item.value);
    for (SpriteInstance* instance : registered) {
        // Taken out without being deleted, since held owns it from the next line on. This must
        // come before instances_.Clear(), which empties the table of the rest.
        instances_.Remove(instance->name, false);
        held.emplace_back(instance);
    }
    for (const std::unique_ptr<SpriteInstance>& instance : held)
        instance->page.reset();
    instances_.Clear();
    retired_ = std::move(held);
    // Set indices start from 0 again, and the same files can be read once more.
    loadedFiles_.clear();
    loadOnDemand = false;
}

std::vector<std::string> SpriteSet::LoadedFiles() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // A copy, so that callers can walk the list without the lock while another thread adds files.
    return loadedFiles_;
}

uint32_t SpriteSet::Count() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return instances_.Count();
}

std::vector<std::string> SpriteSet::Names() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<std::string> names;
    names.reserve(instances_.Count());
    for (const auto& item : instances_)
        names.push_back(item.value->name);
    return names;
}

} // namespace ui
