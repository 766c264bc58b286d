-- The demo's recipes: none of its minigames mixes its finds by a recipe, so
-- the table is empty.
Recipe = {
}
