// Anchors the game layer's object library; the game's classes register themselves from their own files.
