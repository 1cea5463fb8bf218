"""The puppets' motion. `make_clips.py` writes it.

A pose is a dictionary of controls (`body.REST` lists them), a clip is a pose and the timed changes
made to it (`timeline`), and `body.solve` turns a pose into joint transforms. One module per table
holds the performances.
"""
