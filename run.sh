#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
build=$root/build/release

"$root/scripts/install-deps.sh" play
# CMake lists the preset's variables and its progress on the standard output, which a player needs no more than
# the build tool's; warnings and errors come on the error output.
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" --preset release -DQUIBBET_TESTS=OFF --log-level=WARNING >/dev/null
fi
# Before every build the build tool looks for new sources and says so, and then says when there is nothing to
# do; a player needs to hear neither. So that look is taken quietly, and the game is built only when a dry run
# finds work. The dry run reads the rules under another name, or it would stop at planning that look again.
if ! looked=$(ninja -C "$build" build.ninja 2>&1); then
  echo "$looked" >&2
  exit 1
fi
plan=$(mktemp -d)
ln -s "$build/build.ninja" "$plan/rules.ninja"
if ! ninja -C "$build" -f "$plan/rules.ninja" -n quibbet | grep -qx 'ninja: no work to do\.'; then
  rm -r "$plan"
  cmake --build "$build" --target quibbet
fi
rm -rf "$plan"
exec "$build/bin/quibbet" "$@"
