-- The frame drawn around close-up rooms.
RoomFrame =
{
   { Name = "wood", TopLeft = "frame_wood_tl", TopRight = "frame_wood_tr", BottomLeft = "frame_wood_bl",
     BottomRight = "frame_wood_br", Left = "frame_wood_l", Right = "frame_wood_r", Top = "frame_wood_t",
     Bottom = "frame_wood_b", ExitName = "frame_exit", ExitImage = "frame_exit", ExitOverImage = "frame_exit_on",
     ExitAlignment = "topright", DefaultLayer = "ui", CornerOffsetX = 4, CornerOffsetY = 4, BorderX = 16, BorderY = 16,
     ExitOffsetX = -24, ExitOffsetY = 24 },
}
