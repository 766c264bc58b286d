ItemTextFormat = 5
