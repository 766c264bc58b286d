-- The garden's hedge maze, seen from above (infos/minigames.lua,
-- "garden_maze"): a lawn with a fountain in the far corner; the token, its
-- places and the gravel paths between them are the maze's own
-- (layouts/garden_maze.lua). The token walks one path at a time by the
-- arrow buttons shown at it, and may never cross its own trail.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "garden_maze_lawn", Image = "lawn.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "garden_maze_fountain", Image = "fountain.png", X = 846, Y = 501, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 80 },
}
