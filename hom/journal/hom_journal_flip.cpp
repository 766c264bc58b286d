/*
 * Makes the journal's page-turn kinds by style key and runs each turn through one vfx::VFXBook
 * effect. Init has to come first, because it creates the effect; without one the captures and
 * Start return false and the other calls leave nothing on screen. A turn takes both captures, then
 * Start; after that Update advances it and Render draws it.
 */
#include "hom/journal/hom_journal_flip.h"

#include "engine/render/graphics.h"
#include "engine/ui/ui_widget.h"
#include "engine/vfx/book/vfx_book.h"

namespace hom {

namespace {

template <typename Kind> HOMJournalPageFlip* Make(HOMJournalTabUI* owner) { return new Kind(owner); }

} // namespace

JournalPageFlipFactory& GetJournalPageFlipFactory()
{
    // Both statics are initialised once, at the first call and in this order, so the factory
    // exists before the lambda fills it.
    static JournalPageFlipFactory factory;
    // Register keeps a key that is there already.
    [[maybe_unused]] static const bool registered = [] {
        factory.Register("default", &Make<HOMJournalBookFlip>);
        factory.Register("book", &Make<HOMJournalBookFlip>);
        factory.Register("swipe", &Make<HOMJournalBookSwipe>);
        factory.Register("sweep", &Make<HOMJournalBookSweep>);
        factory.Register("fade", &Make<HOMJournalBookFade>);
        return true;
    }();
    return factory;
}

HOMJournalBookFlip::~HOMJournalBookFlip() = default;

void HOMJournalBookFlip::Init()
{
    // GetEffectStyle is virtual: called from the base constructor it would not reach a derived
    // kind's override, so the effect is made in this separate step.
    const std::string style = GetEffectStyle();
    effect = style.empty() ? std::make_unique<vfx::VFXBook>() : vfx::VFXBook::Create(style);
}

void HOMJournalBookFlip::Update(float dt)
{
    if (effect)
        effect->Update(dt);
}

void HOMJournalBookFlip::Render(const math::Vec2& pos, float alpha)
{
    Graphics* graphics = Graphics::Get();
    if (!effect || !graphics)
        return;
    // Filtering would blur the captured pages, drawn at their own size.
    const bool filtering = graphics->linearFilter;
    graphics->SetLinearFilter(false);
    effect->Render(pos, alpha);
    graphics->SetLinearFilter(filtering);
}

bool HOMJournalBookFlip::CaptureFront(ui::UIWidget* panel, const std::string&)
{
    if (!effect || !panel)
        return false;
    effect->CaptureFrontWidget(panel->GetName(), "");
    return true;
}

bool HOMJournalBookFlip::CaptureBack(ui::UIWidget* panel, const std::string&)
{
    if (!effect || !panel)
        return false;
    effect->CaptureBackWidget(panel->GetName(), "");
    return true;
}

bool HOMJournalBookFlip::Start(bool forward, float seconds)
{
    if (!effect)
        return false;
    // A turn replayed right after a hurried one would keep its speed: each
    // turn starts at normal speed, and only a request hurries it.
    effect->speed = 1.0f;
    // For an inverting kind such as swipe, a forward turn (true) reaches the effect as false.
    effect->Start(seconds, InvertsDirection() ? !forward : forward);
    return true;
}

bool HOMJournalBookFlip::IsFlipping() { return effect && effect->running; }

void HOMJournalBookFlip::Finish()
{
    if (effect)
        effect->Finish();
}

void HOMJournalBookFlip::SetRect(const math::Vec2& pos, const math::Vec2& extent)
{
    // The base keeps the rectangle even without an effect, but Init does not pass it on, so
    // SetRect has to follow Init to reach the effect.
    HOMJournalPageFlip::SetRect(pos, extent);
    if (effect)
        effect->Setup(pos, extent);
}

} // namespace hom
