VideoOverlay = {
  -- A glimpse through the garden's open gate, over the garden, with its
  -- caption sliding up from below.
  { Name = "garden_glimpse", Type = "stream", UIPanel = "garden_glimpse", Text = "glimpse_caption[GLIMPSE_CAPTION]" },
}
