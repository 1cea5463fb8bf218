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

# NumPy picks its kernels by the processor, and its AVX-512 ones round otherwise than the others, so that the same
# script made other bytes on a processor that has them. They are switched off, and every machine runs the kernels
# that made the committed assets. Only those that this processor has are named: NumPy warns when told to switch off
# one that the processor lacks, and refuses to start when told to switch off one that it is built to require.
NPY_DISABLE_CPU_FEATURES="$(env -u NPY_DISABLE_CPU_FEATURES "$python" -c '
from numpy.core._multiarray_umath import __cpu_dispatch__, __cpu_features__
print(" ".join(name for name in __cpu_dispatch__ if name.startswith("AVX512") and __cpu_features__.get(name)))')"
export NPY_DISABLE_CPU_FEATURES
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
