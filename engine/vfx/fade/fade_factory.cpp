/*
 * Maps style names to functions that create fades. Each table row instantiates a template that
 * binds the extra constructor arguments of its kind, so that the creators all take just columns
 * and rows. The constructor registers the rows in table order; Create goes by name, while
 * CreateRandom indexes the kept entries directly. The results come back in a unique_ptr, so the
 * caller owns the fade.
 */
#include "engine/vfx/fade/fade_factory.h"

#include "engine/math/crt_rand.h"
#include "engine/util/string_utils.h"
#include "engine/vfx/fade/fade_kinds.h"

namespace vfx {

namespace {

using Slice = BaseSliceFade;
using Slide = SlideFade;

// For kinds whose constructor needs nothing beyond the two counts.
template <typename Kind> Fade* Make(int32_t columns, int32_t rows) { return new Kind(columns, rows); }

// Serves both SlideFade and PanFade, whose constructors take one mode for each axis; the table
// sets one axis and leaves the other at kNone.
template <typename Kind, Slide::Mode X, Slide::Mode Y> Fade* MakeSlide(int32_t columns, int32_t rows)
{
    return new Kind(columns, rows, X, Y);
}

template <Slice::Orientation O, Slice::Order Order> Fade* MakeCurtain(int32_t columns, int32_t rows)
{
    return new CurtainFade(columns, rows, O, Order);
}

// In the style names the first direction comes from the mode and the second from the order:
// SliceDownRight is kFromBefore and kInOrder over strips, SliceRightDown the same pair over bands.
// Cross stands for kAlternate.
template <Slice::Orientation O, Slice::Order Order, SliceToFade::Mode M>
Fade* MakeSlice(int32_t columns, int32_t rows)
{
    return new SliceToFade(columns, rows, O, Order, M);
}

// The four flags are plain bools, so a swapped pair still compiles. BoxUp, for example, mirrors
// the rows and goes by rows, while BoxLeft mirrors the columns and does not.
template <bool MirrorColumns, bool MirrorRows, bool ByRows, bool Out> Fade* MakeBox(int32_t columns, int32_t rows)
{
    return new BoxSlideFade(columns, rows, MirrorColumns, MirrorRows, ByRows, Out);
}

constexpr auto kFwd = Slide::kForward;
constexpr auto kBack = Slide::kBack;
constexpr auto kNo = Slide::kNone;
constexpr auto kStrips = Slice::kStrips;
constexpr auto kBands = Slice::kBands;
// Means in order, and is no counterpart to the Out flag of the box styles.
constexpr auto kIn = Slice::kInOrder;
constexpr auto kRev = Slice::kReversed;
constexpr auto kRnd = Slice::kRandom;
constexpr auto kBefore = SliceToFade::kFromBefore;
constexpr auto kAfter = SliceToFade::kFromAfter;
constexpr auto kAlt = SliceToFade::kAlternate;

// A row added here can be reached by name and also joins the random choice.
const struct {
    const char* key;
    FadeFactory::Creator create;
} kStyles[] = {
    {"Alpha", &Make<AlphaFade>},
    {"Zoom", &Make<ZoomFade>},
    {"SlideRight", &MakeSlide<SlideFade, kFwd, kNo>},
    {"SlideLeft", &MakeSlide<SlideFade, kBack, kNo>},
    {"SlideDown", &MakeSlide<SlideFade, kNo, kFwd>},
    {"SlideUp", &MakeSlide<SlideFade, kNo, kBack>},
    {"PanRight", &MakeSlide<PanFade, kFwd, kNo>},
    {"PanLeft", &MakeSlide<PanFade, kBack, kNo>},
    {"PanDown", &MakeSlide<PanFade, kNo, kFwd>},
    {"PanUp", &MakeSlide<PanFade, kNo, kBack>},
    {"CurtainRight", &MakeCurtain<kStrips, kIn>},
    {"CurtainLeft", &MakeCurtain<kStrips, kRev>},
    {"CurtainDown", &MakeCurtain<kBands, kIn>},
    {"CurtainUp", &MakeCurtain<kBands, kRev>},
    {"SliceDownRight", &MakeSlice<kStrips, kIn, kBefore>},
    {"SliceDownLeft", &MakeSlice<kStrips, kRev, kBefore>},
    {"SliceDownRandom", &MakeSlice<kStrips, kRnd, kBefore>},
    {"SliceUpRight", &MakeSlice<kStrips, kIn, kAfter>},
    {"SliceUpLeft", &MakeSlice<kStrips, kRev, kAfter>},
    {"SliceUpRandom", &MakeSlice<kStrips, kRnd, kAfter>},
    {"SliceCrossRight", &MakeSlice<kStrips, kIn, kAlt>},
    {"SliceCrossLeft", &MakeSlice<kStrips, kRev, kAlt>},
    {"SliceRightDown", &MakeSlice<kBands, kIn, kBefore>},
    {"SliceRightUp", &MakeSlice<kBands, kRev, kBefore>},
    {"SliceRightRandom", &MakeSlice<kBands, kRnd, kBefore>},
    {"SliceLeftDown", &MakeSlice<kBands, kIn, kAfter>},
    {"SliceLeftUp", &MakeSlice<kBands, kRev, kAfter>},
    {"SliceLeftRandom", &MakeSlice<kBands, kRnd, kAfter>},
    {"SliceCrossDown", &MakeSlice<kBands, kIn, kAlt>},
    {"SliceCrossUp", &MakeSlice<kBands, kRev, kAlt>},
    {"BoxRight", &MakeBox<false, false, false, false>},
    {"BoxLeft", &MakeBox<true, false, false, false>},
    {"BoxDown", &MakeBox<false, false, true, false>},
    {"BoxUp", &MakeBox<false, true, true, false>},
    {"BoxOutRight", &MakeBox<false, false, false, true>},
    {"BoxOutLeft", &MakeBox<true, false, false, true>},
    {"BoxOutDown", &MakeBox<false, false, true, true>},
    {"BoxOutUp", &MakeBox<false, true, true, true>},
};

} // namespace

FadeFactory& FadeFactory::Get()
{
    static FadeFactory factory;
    return factory;
}

FadeFactory::FadeFactory()
{
    // CreateRandom dereferences what Register returned, so these entries must stay valid for as
    // long as the factory is used.
    for (const auto& style : kStyles)
        order_.push_back(factory_.Register(style.key, style.create));
}

std::unique_ptr<Fade> FadeFactory::Create(const std::string& key, int32_t columns, int32_t rows) const
{
    return std::unique_ptr<Fade>(factory_.Create(key, columns, rows));
}

std::unique_ptr<Fade> FadeFactory::CreateRandom(int32_t columns, int32_t rows) const
{
    // The table is not empty, so the modulo is valid. With its 38 rows a draw of 40 gives index 2,
    // SlideRight.
    const size_t pick = static_cast<size_t>(math::CrtRand()) % order_.size();
    return std::unique_ptr<Fade>(order_[pick]->create(columns, rows));
}

std::unique_ptr<Fade> FadeFactory::CreateNamedOrRandom(const std::string& name, int32_t columns, int32_t rows) const
{
    // Tested before the lookup and in any letter case, so a style registered as "random" could not
    // be reached from here. Any other name goes to Create, with no fallback to a random style.
    if (name.empty() || util::ToLower(name) == "random")
        return CreateRandom(columns, rows);
    return Create(name, columns, rows);
}

} // namespace vfx
