0pet_parts = { { Name = "Body", PostCat = "Fur" }, { Name = "Tail", PostCat = "fur" }, { Name = "Paw" } }
