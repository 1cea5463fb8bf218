"""The puppet maker's tools: carving, turning, unwrapping and painting. Lengths are centimetres."""
