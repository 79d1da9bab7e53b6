#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, and only those missing.
# Safe to run again: with everything present it returns at once without touching apt.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  # Compiled objects kept between builds and clones (see CMakeLists.txt).
  ccache
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev libgl-dev
  qt6-qpa-plugins
  libmpg123-dev
  espeak-ng lame sox
  # Tones of the recordings: resynthesis onto tone contours, and the pack check's pitch tracking.
  praat libaubio-dev
  # The tone tool reads takes with libsndfile.
  libsndfile1-dev
  fonts-noto-cjk fonts-liberation2
  pulseaudio pulseaudio-utils
  qt6-webengine-dev python3-yaswfp
  libchm-dev fp-utils
  unicode-data python3-jieba bzip2
  # The fuzz targets (fuzz/run.sh): clang, and its libFuzzer and sanitizer runtimes, which clang
  # only recommends.
  clang libclang-rt-14-dev
  # The formatting check of CI (scripts/check-format.sh).
  clang-format
  # A virtual X display, on which CI runs the start-up benchmark as on a desktop.
  xvfb xauth
)
# Node.js and npm fetch the npm packages below; a machine that has them from elsewhere keeps its own.
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

install_npm() { "$(dirname "$0")/install-npm.sh"; }

if [ ${#missing[@]} -eq 0 ]; then
  install_npm
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO=sudo
  else
    echo "These Debian packages are missing and installing them needs root:" >&2
    echo "  ${missing[*]}" >&2
    echo "Run this script as root (or install sudo), or install them yourself with apt-get." >&2
    exit 1
  fi
else
  SUDO=
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=600 update
$SUDO apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
install_npm
