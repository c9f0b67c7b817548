#!/usr/bin/env bash
# Makes the Debian package from the build (cpack -G DEB) and checks it as Debian
# would: its control fields and dependencies, its files, lintian (no error and no
# warning), and that the program in it starts.
#   check-package.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 id=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$work/out/jigsaw_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb"

# ---- Control fields ----
dpkg-deb --info "$deb"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = jigsaw ] || fail "Package"
[ "$(field Version)" = "$version" ] || fail "Version"
[ "$(field Section)" = games ] || fail "Section"
depends=$(field Depends)
# From dpkg-shlibdeps (the libraries the programs link: the game's, and the
# metafile converter's), and named in the rules: the image plugins and the
# libraries the program opens when first needed.
for d in libqt6widgets6 libqt6svg6 libqt6printsupport6 libcanberra0 libheif1 libwmf-0.2-7 libemf2svg1 libseccomp2 libc6 qt6-image-formats-plugins; do
  grep -q "\b$d\b" <<<"$depends" || fail "Depends lacks $d: $depends"
done
grep -q "sound-theme-freedesktop" <<<"$(field Recommends)" || fail "Recommends lacks the sound theme"
grep -q "qt6-wayland" <<<"$(field Recommends)" || fail "Recommends lacks Qt's Wayland platform"

# ---- Files: the same as cmake --install puts under /usr ----
diff -u <(sed "s/@ID@/$id/g; s|^|usr/|" "$here/installed-files.txt" | sort) \
        <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort) ||
  fail "package files differ from installed-files.txt"
dpkg-deb --contents "$deb" | awk '{print $2}' | sort -u | grep -qvx root/root && fail "a file not owned by root"

# ---- lintian: no error, no warning (the infos it shows are explained in packaging/CMakeLists.txt) ----
lintian --fail-on error,warning --display-info "$deb" || fail "lintian"

# ---- The program in the package starts ----
dpkg-deb -x "$deb" "$work/root"
QT_QPA_PLATFORM=offscreen "$work/root/usr/games/jigsaw" --screenshot "$work/shot.png" || fail "the packaged game did not start"
[ -s "$work/shot.png" ] || fail "the packaged game wrote no screenshot"
# ... and opens a drawing through its converter in /usr/libexec/jigsaw.
said=$(QT_QPA_PLATFORM=offscreen "$work/root/usr/games/jigsaw" "$here/../fixtures/drawings/inkscape.emf" \
         --screenshot "$work/drawing.png" 2>&1) || fail "the packaged game did not start with a drawing"
grep -q "could not be opened" <<<"$said" && fail "the packaged game could not open a drawing: $said"

echo "package $(basename "$deb"): control, files, lintian and start-up all right"
