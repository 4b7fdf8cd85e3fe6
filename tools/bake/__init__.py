"""The asset baker: turns the text sources under assets/ into the files the game loads. See docs/assets.md."""
