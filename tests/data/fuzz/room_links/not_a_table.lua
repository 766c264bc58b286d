RoomLinks = "hall"
