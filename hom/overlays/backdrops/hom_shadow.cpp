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

template <typename Kind> HOMShadowBase* Make(HOMOverlay* overlay) { return new Kind(overlay); }

template <float downscale, float strength, int32_t passes, bool dark> HOMShadowBase* Blur(HOMOverlay* overlay)
{
    return new HOMBackgroundBlur(overlay, downscale, strength, passes, dark ? kGrey : kWhite);
}

template <bool dark> HOMShadowBase* BlurZoom(HOMOverlay* overlay)
{
    return new HOMBackgroundBlurZoom(overlay, dark ? kGrey : kWhite);
}

template <float target> HOMShadowBase* Fade(HOMOverlay* overlay) { return new HOMFadeToBlack(overlay, target); }

constexpr HOMShadowFactory::Creator kDarken = &Fade<0.67f>;

bool RenderTargetsDisabled()
{
    const Graphics* graphics = Graphics::Get();
    return !graphics || !graphics->RenderTargetsEnabled();
}

} // namespace

HOMShadowFactory::HOMShadowFactory()
{
    Register("shadow", &Make<HOMDropShadow>, nullptr);
    Register("blur", &Blur<0.25f, 0.67f, 5, false>, kDarken);
    Register("blur_less", &Blur<0.25f, 0.67f, 3, false>, kDarken);
    Register("blur_more", &Blur<0.125f, 0.85f, 5, false>, kDarken);
    Register("darkblur", &Blur<0.25f, 0.67f, 5, true>, kDarken);
    Register("darkblur_less", &Blur<0.25f, 0.67f, 3, true>, kDarken);
    Register("darkblur_more", &Blur<0.125f, 0.85f, 5, true>, kDarken);
    Register("blurzoom", &BlurZoom<false>, kDarken);
    Register("darkblurzoom", &BlurZoom<true>, kDarken);
    Register("cache", &Make<HOMBackgroundCache>, &Fade<1.0f>);
    Register("fadetoblack", &Fade<1.0f>, nullptr);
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
    if (key.empty() || (!create && !fallback) || rows_.Has(key))
        return;
    rows_.Add(key, new ShadowData{create, fallback});
}

HOMShadowBase* HOMShadowFactory::Create(const std::string& spec, HOMOverlay* overlay) const
{
    if (spec.empty())
        return nullptr;
    std::string name;
    std::string params;
    util::SplitBrackets(spec, name, params, '[', ']');
    const ShadowData* row = name.empty() ? nullptr : rows_.Find(name);
    if (!row)
        return nullptr;
    HOMShadowBase* made = row->fallback && RenderTargetsDisabled() ? row->fallback(overlay) : nullptr;
    if (!made && row->create)
        made = row->create(overlay);
    if (made)
        made->params = params;
    return made;
}

} // namespace hom
