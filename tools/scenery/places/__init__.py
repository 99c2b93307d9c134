"""The pictures themselves: a module for each country, one for the flags and one for the backdrops."""
