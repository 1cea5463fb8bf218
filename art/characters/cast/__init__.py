"""One module to a character."""
