/*
 * Runs a soft body as a room item: the image name picks a table row, the row names the soft-body
 * file, and ticks, draws and mesh hit tests are passed on to that body. The item's own position is
 * what counts; it is copied into the body for drawing.
 */
#include "hom/items/kinds/hom_item_softbody.h"

#include "engine/render/fonts/font_manager.h"
#include "engine/util/log.h"
#include "engine/util/scoped_restore.h"
#include "hom/tables/effects/softbody_data.h"
#include "hom/tables/items/item_data.h"

namespace hom {

void HOMItemSoftbody::SetImage(const std::string& name)
{
    HOMItem::SetImage(name);
    // When no row is found, row is already null but the body keeps what it held.
    row = SoftbodyData::Get().Find(name);
    if (!row) {
        LOG_MSG(util::MSG_BADDATA, "hom_item_softbody") << "Rope data " << name << " does not exist!!";
        return;
    }
    if (!body.Load(row->Softbody, true))
        LOG_MSG(util::MSG_BADDATA, "hom_item_softbody") << "Cannot load softbody: " << row->Softbody;
}

void HOMItemSoftbody::Tick(float dt)
{
    if (!Paused)
        body.Update(dt);
    HOMItem::Tick(dt);
}

void HOMItemSoftbody::RenderDebugInfo(const math::Vec2& offset, float viewScale, bool detailed)
{
    HOMItem::RenderDebugInfo(offset, viewScale, detailed);
    body.RenderDebug(offset, viewScale);
    FontManager::Get().Printf(GetPos(true), "a = %.3f", body.scale.x);
}

void HOMItemSoftbody::PreRender(const math::Vec2&, float) { body.position = GetPos(true); }

void HOMItemSoftbody::RenderBody(const math::Vec2&, const math::Vec2& offset, float viewScale)
{
    // The body's previous position comes back when the draw ends.
    const util::ScopedRestore<math::Vec2> keep(body.position, GetPos(true));
    body.Render(offset, viewScale);
}

bool HOMItemSoftbody::HitTest(const math::Vec2& point)
{
    if (HasEnabledHotspot())
        return HOMItem::HitTest(point);
    // This path never reaches HOMItem::HitTest, so visibility, activity and disabled interaction
    // are checked here.
    if (!IsVisible() || !Active || (info && info->disableInteraction))
        return false;
    return body.HitTest(room ? ToRoomSpace(point) : point);
}

void HOMItemSoftbody::OnClicked(const math::Vec2& point)
{
    body.StartClickForces();
    HOMItem::OnClicked(point);
}

} // namespace hom
