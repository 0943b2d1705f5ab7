// Placeholder so a folder without sources still builds its library.
