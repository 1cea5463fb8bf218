#!/usr/bin/env bash
# Runs a fuzzer from its seeds. An input that fails is kept beside the program; pass it to the program to replay it.
# Usage: run.sh build/asan/bin/fuzz-NAME [libFuzzer option]...   for instance -max_total_time=600
set -euo pipefail

program=$1
shift
here=$(dirname "$(readlink -f "$0")")
seeds=$here/seeds/${program##*/fuzz-}
# What the system's libraries keep until the end is no leak of ours, as in the other tests.
if [[ ${LSAN_OPTIONS:-} != *suppressions=* ]]; then
  export LSAN_OPTIONS="suppressions=$here/../system-leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
fi
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT

folders=("$corpus")
[[ -d $seeds ]] && folders+=("$seeds")
"$program" -artifact_prefix="$program-" -len_control=0 -max_len=4096 -timeout=120 -print_funcs=0 "$@" "${folders[@]}"
