#!/usr/bin/env bash
# Remakes the generated assets in place and fails when any differs from its committed file, so that the
# assets cannot drift from the scripts that make them.
# Usage: art/check.sh [flat|props|clips|characters|tavern|sound]...   With no name, all of them.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

# The remake overwrites assets/, so it must not start over changes that are not committed yet.
if [[ -n "$(git status --porcelain -- assets)" ]]; then
  echo "assets/ has changes that are not committed; commit or set them aside first:" >&2
  git status --short -- assets >&2
  exit 1
fi

art/make.sh "$@"

changed="$(git status --porcelain -- assets)"
if [[ -n "$changed" ]]; then
  echo "These assets differ from what their scripts make (left in place to look at; git checkout -- assets and" >&2
  echo "git clean -fd -- assets put back the committed ones). Look at them in the game and commit them:" >&2
  echo "$changed" >&2
  exit 1
fi
echo "Every asset is what its script makes."
