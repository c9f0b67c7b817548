#!/usr/bin/env bash
# Installs the Debian packages the game needs (for `build`, or also for `test` or
# `bench`), then configures it in ./build and builds the game alone (`build`) or
# everything, tests and benchmarks too (`test`, `bench`); with --packages-only it
# stops after the packages.
set -euo pipefail
cd "$(dirname "$0")/.."

want="${1:-build}"

build_packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-private-dev qt6-svg-dev libqt6svg6 qt6-image-formats-plugins qt6-qpa-plugins libgl-dev
  libwmf-dev libemf2svg-dev libseccomp-dev libheif-dev
  libcanberra-dev sound-theme-freedesktop
  libgtest-dev libbenchmark-dev
  libxcb1-dev
  fonts-liberation2
  # Qt's Wayland platform: the game runs natively on a Wayland desktop.
  qt6-wayland
  # Translations: lupdate/lrelease and CMake's rules for them; Qt's own words
  # (dialogs, buttons) in the player's language; gettext for the desktop entry.
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n gettext
)
test_packages=(
  cups printer-driver-cups-pdf poppler-utils
  clang libclang-rt-14-dev
  xvfb xauth x11-utils openbox
  # Wayland: two compositors the tests start headless (weston draws no titles,
  # so Qt does; sway draws its own), and wtype to type keys into sway.
  weston sway wtype
  # Installing and packaging: the checks of tests/install.
  desktop-file-utils appstream dpkg-dev lintian man-db bsdextrautils
  # Reading the translated window back from a screenshot.
  tesseract-ocr tesseract-ocr-deu tesseract-ocr-heb
  # Fonts for the right-to-left languages (Arabic, Hebrew).
  fonts-dejavu-core
)
# For the start-up figures of the benchmarks (README, "Performance").
bench_packages=(
  hyperfine python3
)

packages=("${build_packages[@]}")
[ "$want" = test ] && packages+=("${test_packages[@]}")
[ "$want" = bench ] && packages+=("${bench_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then sudo=(sudo); else
      echo "These Debian packages are missing and I am not root (and there is no sudo):" >&2
      echo "  ${missing[*]}" >&2
      exit 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

[ "${2:-}" = --packages-only ] && exit 0

cmake -S . -B build ${JIGSAW_CMAKE_ARGS:-} >/dev/null
if [ "$want" = build ]; then
  # Only what playing needs, so that a newcomer plays sooner.
  cmake --build build -j"$(nproc)" --target jigsaw
else
  cmake --build build -j"$(nproc)"
fi
