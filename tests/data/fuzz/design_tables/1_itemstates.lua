1ItemStates = { { Name = "door_open", Image = "i", Rotation = 10, Duration = 0.75, IsCorrect = true, Keywords = "k:open", Children = "lid", ChildRotation = "lid[1]" } }
ItemStates = { { Name = "s", Keywords = "a:b,c,,d:e:f", Children = "x" } }
