#!/usr/bin/env bash
# Runs one sample through the real program, on drivers that need neither a display nor a sound card.
# Usage: run_samples.sh PROGRAM help|dice|widgets|names
set -euo pipefail
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

case "$2" in
  help)
    [[ $("$program" --help | grep -cE '^ +(dice|widgets|names) ') == 3 ]]
    ;;
  names)
    printf '1)Li,2)Wang' >"$folder/raw.txt"
    "$program" names "$folder/raw.txt" --language chinese --out "$folder/new"
    [[ $(<"$folder/new/ChinaNameLibrary.txt") == $'Li\nWang' ]]
    if "$program" names "$folder/raw.txt" --out "$folder/raw.txt"; then
      echo "A library that could not be written was reported as written." >&2
      exit 1
    fi
    ;;
  *)
    "$program" "$2" --frames 20 --window 640x360 --data-dir "$folder"
    ;;
esac
