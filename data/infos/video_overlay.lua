VideoOverlay = {
  { Name = "intro_video", Type = "stream", UIPanel = "video_skip", Text = "INTRO_CAPTION" },
  { Name = "lamp_flicker", EmbedItem = "oil_lamp", EmbedLayer = 2, DisableSkip = true },
}
