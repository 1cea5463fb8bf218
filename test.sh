#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# Usage: test.sh [release|dev|asan] [ctest option]...
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

preset=release
if [[ $# -gt 0 && $1 != -* ]]; then
  preset=$1
  shift
fi

if [[ $preset == asan ]]; then scripts/install-deps.sh asan; else scripts/install-deps.sh test; fi
cmake --preset "$preset" -DQUIBBET_TESTS=ON --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
