#!/usr/bin/env bash
# Remakes the generated assets, installing the tools that it needs.
# Usage: art/make.sh [flat|props|clips|characters|tavern|sound]...   With no name, all of them.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
export PYTHONDONTWRITEBYTECODE=1

# Debian's own Python is the one that sees Debian's NumPy.
python=/usr/bin/python3
blender=(blender -b --factory-startup --python-exit-code 1)

../scripts/install-deps.sh art
(($# > 0)) || set -- flat props clips characters tavern sound
for group in "$@"; do
  case "$group" in
    flat) "$python" flat/make_flat.py ;;
    props) "$python" models/make_props.py ;;
    clips) "$python" models/make_clips.py ;;
    characters) "${blender[@]}" -t 1 -P characters/make_characters.py ;; # see make_characters.py
    tavern) "${blender[@]}" -P tavern/make_tavern.py ;;
    sound) "$python" sound/make_sound.py ;;
    *) echo "usage: $0 [flat|props|clips|characters|tavern|sound]..." >&2; exit 2 ;;
  esac
done
