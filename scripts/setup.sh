#!/usr/bin/env bash
# Installs the Debian packages the project needs; skips what is present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libfluidsynth-dev timgm6mb-soundfont
  libfreetype-dev libfontconfig-dev fonts-ipafont-gothic fonts-ipafont-mincho
  libgtest-dev libgmock-dev libbenchmark-dev
  sox
  xvfb xauth  # the sanitizer build's window test runs under xvfb-run
  xfonts-base  # the font a desktop box is drawn in, for the box test under xvfb-run
  clang       # the test script builds everything with clang too
)
if [ "${SHOOTER_SETUP_EXTRA:-}" = "desktop" ]; then
  PACKAGES+=(xdotool imagemagick)
fi
if [ "${SHOOTER_SETUP_EXTRA:-}" = "fuzz" ]; then
  PACKAGES+=(libclang-rt-14-dev)
fi
# Only the benchmarks compare with SDL2_gfx; the build never needs it.
if [ "${SHOOTER_SETUP_EXTRA:-}" = "bench" ]; then
  PACKAGES+=(libsdl2-gfx-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
