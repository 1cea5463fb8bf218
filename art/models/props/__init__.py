"""The things on the table. `make_props.py` writes them."""
