#!/usr/bin/env bash
# Installs what is missing of the Debian 12 packages that Quibbet needs; does nothing when all is there.
# Usage: install-deps.sh [play|test|asan|ci|art]...   "play" is always included.
set -euo pipefail

play=(
  g++ cmake ninja-build pkg-config mold
  libbox2d-dev libbullet-dev libcli11-dev libcurl4-openssl-dev libegl-dev libenet-dev libfmt-dev
  libgif-dev libgles-dev libglm-dev libmd-dev libopenal-dev libpango1.0-dev libsdl2-dev libsdl2-image-dev
  libvorbis-dev libspdlog-dev libtinygltf-dev libutf8proc-dev nlohmann-json3-dev
  libegl-mesa0 libgl1-mesa-dri ca-certificates
  fonts-roboto-unhinted fonts-vollkorn fonts-wqy-microhei
)
test=(libbenchmark-dev libcpp-httplib-dev libgmock-dev libgtest-dev libssl-dev xauth xdotool xvfb)
sanitizers=(clang-19 libclang-rt-19-dev llvm-19)
ci=(ccache clang-format default-jdk-headless)
art=(
  blender flite fluid-soundfont-gm fluidsynth imagemagick librsvg2-bin libsox-fmt-base
  python3-fonttools python3-numpy python3-scipy sox
)

wanted=("${play[@]}")
for group in "$@"; do
  case "$group" in
    play) ;;
    test) wanted+=("${test[@]}") ;;
    asan) wanted+=("${test[@]}" "${sanitizers[@]}") ;;
    ci) wanted+=("${test[@]}" "${sanitizers[@]}" "${ci[@]}") ;;
    art) wanted+=("${art[@]}") ;;
    *) echo "usage: $0 [play|test|asan|ci|art]..." >&2; exit 2 ;;
  esac
done

missing=()
for package in "${wanted[@]}"; do
  [[ "$(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null)" == installed* ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
  echo "This is not Debian 12, so nothing is installed. Quibbet needs what these Debian 12 packages hold:" >&2
  echo "  ${missing[*]}" >&2
  tools=()
  for tool in cmake ninja pkg-config; do command -v "$tool" >/dev/null || tools+=("$tool"); done
  command -v "${CXX:-c++}" >/dev/null || command -v g++ >/dev/null || tools+=("a C++ compiler")
  if ((${#tools[@]} > 0)); then
    echo "Not found: ${tools[*]}. Install them and the rest from this system's packages, then try again." >&2
    exit 1
  fi
  echo "Building with what is here; CMake names any library that is missing." >&2
  exit 0
fi

# The whole output of the package manager goes to the log; only its end is shown, when it fails.
log="$(dirname "$(readlink -f "$0")")/../build/install-packages.log"
mkdir -p "$(dirname "$log")"
log=$(readlink -f "$log")
install=(apt-get install -y --no-install-recommends "${missing[@]}")

# "1 more Debian package", "2 more Debian packages"
counted() {
  echo "$1 $2$( (($1 == 1)) || echo s)"
}

# What is needed is said once: after a refusal, only what happened and what to do.
need_told=""
advise() {
  if [[ -n $need_told ]]; then
    echo "$1 As root, run:" >&2
  else
    echo "$1 Quibbet needs $(counted ${#missing[@]} "more Debian package"). As root, run:" >&2
  fi
  echo "  apt-get update && ${install[*]}" >&2
  exit 1
}

root=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || advise "There is no sudo here."
  # Asked for a password with no terminal to read it from, sudo would only fail.
  if ! sudo -n true 2>/dev/null; then
    { : </dev/tty; } 2>/dev/null || advise "sudo asks for a password, and there is no terminal to type it in."
    them=them
    ((${#missing[@]} > 1)) || them=it
    echo "Quibbet needs $(counted ${#missing[@]} "more Debian package"), and sudo asks for your password to install $them."
    need_told=yes
    sudo -v || advise "sudo did not let you in."
  fi
  root=(sudo)
fi

run() {
  if ! "${root[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C "$@" >>"$log" 2>&1; then
    echo "Installing failed. The end of $log:" >&2
    tail -n 25 "$log" >&2
    exit 1
  fi
}

: >"$log"
run apt-get update
# Asked for "no", the package manager tells what it would fetch, and stops.
plan=$("${root[@]}" env LC_ALL=C apt-get install --assume-no --no-install-recommends "${missing[@]}" 2>&1 || true)
echo "$plan" >>"$log"
summary=""
[[ $plan =~ ([0-9]+)\ upgraded,\ ([0-9]+)\ newly\ installed ]] &&
  summary=": $((BASH_REMATCH[1] + BASH_REMATCH[2])) with what they need"
[[ $plan =~ Need\ to\ get\ ([0-9.,]+\ [kMG]?B) ]] && summary+=", ${BASH_REMATCH[1]} to download"
[[ $plan =~ After\ this\ operation,\ ([0-9.,]+\ [kMG]?B)\ of\ additional ]] && summary+=", ${BASH_REMATCH[1]} on disk"
echo "Installing $(counted ${#missing[@]} "Debian package") that Quibbet needs$summary."
echo "The package manager's whole output goes to $log."
run "${install[@]}"
