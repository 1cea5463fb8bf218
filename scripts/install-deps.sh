#!/usr/bin/env bash
# Installs what is missing of the Debian 12 packages that Quibbet needs; does nothing when all is there.
# Usage: install-deps.sh [play|test|asan|ci|art]...   "play" is always included.
set -euo pipefail

play=(
  g++ cmake ninja-build pkg-config mold
  libbox2d-dev libbullet-dev libcli11-dev libcurl4-openssl-dev libegl-dev libenet-dev libfmt-dev
  libgles-dev libglm-dev libmd-dev libopenal-dev libpango1.0-dev libsdl2-dev libsdl2-image-dev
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

root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "There is no sudo here, so as root, run: apt-get update && apt-get install ${missing[*]}" >&2
    exit 1
  fi
  root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${root[@]}" apt-get update -qq
"${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
