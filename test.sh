#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

usage="usage: $0 [release|dev|asan] [ctest option]...
Installs what is missing, builds everything with the preset (release unless named) and runs the tests.
The options go to ctest: -R PATTERN, for one, runs only the tests whose names match."

preset=release
case "${1:-}" in
  -h | --help) echo "$usage"; exit 0 ;;
  release | dev | asan) preset=$1; shift ;;
  -* | '') ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

if [[ $preset == asan ]]; then scripts/install-deps.sh asan; else scripts/install-deps.sh test; fi
cmake --preset "$preset" -DQUIBBET_TESTS=ON --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
