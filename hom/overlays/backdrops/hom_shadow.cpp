/*
 * Turns a backdrop text such as "blur" or "shadow[picture]" into a new backdrop object. The
 * constructor fills a table that maps a name to a creator function and, for some names, a
 * fallback. Create splits the text, looks up the row and calls one of the two, depending on
 * whether render targets are enabled. The small templates give the creators one common signature,
 * with their numbers fixed as template arguments.
 */
#include "hom/overlays/backdrops/hom_shadow.h"

#include "engine/render/graphics.h"
#include "engine/util/tokenizer.h"
#include "hom/overlays/backdrops/hom_background_blur.h"
#include "hom/overlays/backdrops/hom_shadow_kinds.h"
#include "hom/overlays/backdrops/hom_shadow_part2d.h"

namespace hom {

namespace {

constexpr HOMBackgroundBlur::Tint kWhite{1.0f, 1.0f, 1.0f};
constexpr HOMBackgroundBlur::Tint kGrey{0.5f, 0.5f, 0.5f};

// Wraps a constructor in a plain function, since the table holds function pointers and a
// constructor has no address to take.
template <typename Kind> HOMShadowBase* Make(HOMOverlay* overlay) { return new Kind(overlay); }

// Fractions are given in thousandths: not every compiler we build with takes
// a float as a template argument.
constexpr float Thousandths(int32_t value) { return static_cast<float>(value) / 1000.0f; }

// Blur<250, 670, 5, false> hands the constructor 0.25, 0.67, 5 and the white tint.
template <int32_t downscale, int32_t strength, int32_t passes, bool dark> HOMShadowBase* Blur(HOMOverlay* overlay)
{
    return new HOMBackgroundBlur(overlay, Thousandths(downscale), Thousandths(strength), passes, dark ? kGrey : kWhite);
}

template <bool dark> HOMShadowBase* BlurZoom(HOMOverlay* overlay)
{
    return new HOMBackgroundBlurZoom(overlay, dark ? kGrey : kWhite);
}

template <int32_t target> HOMShadowBase* Fade(HOMOverlay* overlay) { return new HOMFadeToBlack(overlay, Thousandths(target)); }

constexpr HOMShadowFactory::Creator kDarken = &Fade<670>;

bool RenderTargetsDisabled()
{
    const Graphics* graphics = Graphics::Get();
    return !graphics || !graphics->RenderTargetsEnabled();
}

} // namespace

// Rows with a null fallback use their creator whether or not render targets are enabled. The blurs
// fall back to the 0.67 darkening, "cache" to a full fade.
HOMShadowFactory::HOMShadowFactory()
{
    Register("shadow", &Make<HOMDropShadow>, nullptr);
    Register("blur", &Blur<250, 670, 5, false>, kDarken);
    Register("blur_less", &Blur<250, 670, 3, false>, kDarken);
    Register("blur_more", &Blur<125, 850, 5, false>, kDarken);
    Register("darkblur", &Blur<250, 670, 5, true>, kDarken);
    Register("darkblur_less", &Blur<250, 670, 3, true>, kDarken);
    Register("darkblur_more", &Blur<125, 850, 5, true>, kDarken);
    Register("blurzoom", &BlurZoom<false>, kDarken);
    Register("darkblurzoom", &BlurZoom<true>, kDarken);
    Register("cache", &Make<HOMBackgroundCache>, &Fade<1000>);
    Register("fadetoblack", &Fade<1000>, nullptr);
    Register("darken", kDarken, nullptr);
    Register("part2d", &Make<HOMShadowPart2D>, nullptr);
}

HOMShadowFactory& HOMShadowFactory::Get()
{
    static HOMShadowFactory factory;
    return factory;
}

void HOMShadowFactory::Register(const std::string& key, Creator create, Creator fallback)
{
    // These tests come before the allocation, so a refused row leaves nothing behind.
    if (key.empty() || (!create && !fallback) || rows_.Has(key))
        return;
    rows_.Add(key, new ShadowData{create, fallback});
}

HOMShadowBase* HOMShadowFactory::Create(const std::string& text, HOMOverlay* overlay) const
{
    if (text.empty())
        return nullptr;
    std::string name;
    std::string params;
    util::SplitBrackets(text, name, params, '[', ']');
    const ShadowData* row = name.empty() ? nullptr : rows_.Find(name);
    if (!row)
        return nullptr;
    // A fallback that returns null still lets the normal creator have its turn below.
    HOMShadowBase* made = row->fallback && RenderTargetsDisabled() ? row->fallback(overlay) : nullptr;
    if (!made && row->create)
        made = row->create(overlay);
    // The constructor has already run here, so a kind can read its params from OnStart on but not
    // while it is being built.
    if (made)
        made->params = params;
    return made;
}

} // namespace hom
