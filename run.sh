#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/scripts/install-deps.sh" play
if [[ ! -f "$root/build/release/build.ninja" ]]; then
  cmake -S "$root" --preset release -DQUIBBET_TESTS=OFF --log-level=WARNING
fi
cmake --build "$root/build/release" --target quibbet
exec "$root/build/release/bin/quibbet" "$@"
