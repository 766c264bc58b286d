-- The soft bodies of the rooms: each row names the soft-body file of the
-- "softbody" and "rope" items whose image names the row; a rope's Params
-- name the items it hangs between.
Softbodies =
{
   { Name = "study_pennant", Softbody = "softbody/pennant.lua", Type = "pennant" },
   { Name = "garden_rope", Softbody = "softbody/rope.lua", Type = "rope",
     Params = "item1['garden_post_left'],item2['garden_post_right']" },
   { Name = "gallery_rope", Softbody = "softbody/rope.lua", Type = "rope",
     Params = "item1['gallery_post_left'],item2['gallery_post_right']" },
}
