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
# SHOOTER_SETUP_EXTRA: any of desktop, fuzz and bench, separated by spaces or commas.
IFS=', ' read -r -a extras <<<"${SHOOTER_SETUP_EXTRA:-}"
for extra in "${extras[@]}"; do
  case "$extra" in
    '') ;;  # two separators in a row
    desktop) PACKAGES+=(xdotool imagemagick) ;;  # checks on a virtual display
    fuzz) PACKAGES+=(libclang-rt-14-dev) ;;       # clang's fuzzer runtime
    # Only the benchmarks compare with SDL2_gfx; the build never needs it.
    bench) PACKAGES+=(libsdl2-gfx-dev) ;;
    *)
      echo "setup: SHOOTER_SETUP_EXTRA: \"$extra\" is none of desktop, fuzz and bench" >&2
      exit 2
      ;;
  esac
done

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
