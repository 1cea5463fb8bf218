#!/usr/bin/env bash
# Remakes the generated assets in place and fails when any differs from its committed file, so that the
# assets cannot drift from the scripts that make them. Every file must come out byte for byte, but for those in
# `noisy`: their light is baked along floating-point paths that differ from processor to processor, so
# art/compare.py holds them to their structure, their positions within a tenth of a millimetre and their texels
# within the noise measured between our machines (docs/assets.md), which a change that a player could see leaves.
# Usage: art/check.sh [flat|props|clips|characters|tavern|sound]...   With no name, all of them.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
noisy=(assets/models/tavern.glb)

# The remake overwrites assets/, so it must not start over changes that are not committed yet.
if [[ -n "$(git status --porcelain -- assets)" ]]; then
  echo "assets/ has changes that are not committed; commit or set them aside first:" >&2
  git status --short -- assets >&2
  exit 1
fi

art/make.sh "$@"
# A comparator that let everything through would pass any remake, so it is tested first.
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 art/compare_test.py -q

changed=()
committed="$(mktemp)"
trap 'rm -f "$committed"' EXIT
while IFS= read -r line; do
  path="${line:3}"
  if [[ "${line:0:2}" == " M" && " ${noisy[*]} " == *" $path "* ]]; then
    git show ":$path" >"$committed"
    if /usr/bin/python3 art/compare.py "$committed" "$path"; then
      # The committed file is put back, so that noise is never committed as a change.
      git checkout -- "$path"
      echo "$path differs from its committed file by no more than a processor's noise."
      continue
    fi
  fi
  changed+=("$line")
done < <(git status --porcelain -- assets)

if ((${#changed[@]} > 0)); then
  echo "These assets differ from what their scripts make (left in place to look at; git checkout -- assets and" >&2
  echo "git clean -fd -- assets put back the committed ones). Look at them in the game and commit them:" >&2
  printf '%s\n' "${changed[@]}" >&2
  exit 1
fi
echo "Every asset is what its script makes."
