-- The tile pictures the swap-links editor's sprite brushes offer; each name
-- is a sprite of ui/sprites.lua named by its picture's file.
Sprites = {
    { Name = "gallery_pipes/line.png" },
    { Name = "gallery_pipes/turn.png" },
    { Name = "gallery_pipes/cross.png" },
    { Name = "gallery_pipes/block.png" },
    { Name = "gallery_pipes/start.png" },
    { Name = "gallery_pipes/stop.png" },
}
