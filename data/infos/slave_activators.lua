-- The room items that open slave scenes over a hidden-object scene, by the
-- name of the scene's minigame row: the scene's hints point at them while
-- a slave scene still holds something it lists. The demo's one scene, the
-- search of the study's old chest, has none.
SlaveActivators = {}
