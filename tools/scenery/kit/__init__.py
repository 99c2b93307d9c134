"""The layers that all pictures share."""
