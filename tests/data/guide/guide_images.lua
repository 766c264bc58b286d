-- The garden set of four pictures; two of them are also in the well set.
GuideImages = {
    { Sets = "garden", Image = "gate.png", Caption = "The gate" },
    { Sets = "garden; well", Image = "well.png", Caption = "The well" },
    { Sets = "garden", Image = "shed.png", Caption = "The shed" },
    { Sets = " garden | well ", Image = "bucket.png", Caption = "The bucket" },
}
