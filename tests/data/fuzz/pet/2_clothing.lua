2pet_clothing = { { Name = "cap", Bone = "Hat", Sprite = "cap.png", Category = "hat" }, { Bone = "Neck" }, 5 }
