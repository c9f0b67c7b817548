#!/usr/bin/env bash
# Installs the built game the way its README tells a user to (cmake --install, into
# a prefix, and with DESTDIR as a packager does) and checks what lands there: the
# files, the desktop entry, the AppStream metainfo, the icons, the manual page, and
# that the menu's command line starts the installed game, that it opens drawings
# through its converter, and that the installed
# game saves and restores a game as a player who is not root.
#   check-install.sh BUILD_DIR APP_ID VERSION SAVE_AS_PLAYER
set -euo pipefail
build=$1 id=$2 version=$3 helper=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

expected() { sed "s/@ID@/$id/g" "$here/installed-files.txt" | sort; }
tree() { (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | sort); }

# ---- Into a prefix of one's own ----
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
diff -u <(expected) <(tree "$prefix") || fail "installed files differ from installed-files.txt"

# ---- With DESTDIR, into /usr: nothing outside DESTDIR/usr ----
DESTDIR=$work/stage cmake --install "$build" --prefix /usr >/dev/null
diff -u <(expected | sed 's|^|usr/|') <(tree "$work/stage") || fail "DESTDIR install differs"
grep -qx "Exec=/usr/games/jigsaw %f" "$work/stage/usr/share/applications/$id.desktop" ||
  fail "the desktop entry's Exec does not name /usr/games/jigsaw"

# ---- Desktop entry and metainfo ----
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry's icon is not $id"
# "Open with" offers the game for phone photographs, and for no kind it cannot read.
mimetypes=$(sed -n 's/^MimeType=//p' "$entry")
for m in image/jpeg image/png image/heic image/heif image/avif; do
  grep -q "\(^\|;\)$m;" <<<"$mimetypes" || fail "the desktop entry's MimeType lacks $m"
done
! grep -q "image/x-tga" <<<"$mimetypes" || fail "the desktop entry offers TGA, which the game cannot read"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate"
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launchable"
# The newest release everywhere is this version.
first_release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$first_release" = "$version" ] || fail "metainfo's newest release is $first_release, not $version"
changelog_version=$(zcat "$prefix/share/doc/jigsaw/changelog.gz" | head -1 | sed 's/^jigsaw (\([^)]*\)).*/\1/')
[ "$changelog_version" = "$version" ] || fail "changelog's newest version is $changelog_version, not $version"

# ---- Icons: every PNG has the size its folder names ----
for png in "$prefix"/share/icons/hicolor/*x*/apps/"$id".png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
                  awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "${w}x${h}" = "$size" ] || fail "$png is ${w}x${h}"
done

# ---- Manual page: renders without a warning and names every option ----
man_page=$prefix/share/man/man6/jigsaw.6.gz
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man_page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "manual page warnings: $warnings"
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$man_page" 2>/dev/null | col -b)
for option in $("$prefix/games/jigsaw" --help | grep -o -- '--[a-z]*' | sort -u); do
  grep -q -- "$option" <<<"$rendered" || fail "the manual page does not name $option"
done

# ---- The menu's command line starts the installed game ----
exec_line=$(sed -n 's/^Exec=//p' "$entry")
read -r -a command <<<"${exec_line% %f}"
[ "${command[0]}" = "$prefix/games/jigsaw" ] || fail "Exec names ${command[0]}"
QT_QPA_PLATFORM=offscreen "${command[@]}" --screenshot "$work/shot.png" || fail "the installed game did not start"
[ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
  fail "the installed game wrote no PNG"

# ---- The installed game finds its converter for drawings ----
# (In PREFIX/libexec/jigsaw, found from the game's own folder; a drawing that
# cannot be converted is reported on standard error with --screenshot.)
for drawing in inkscape.emf libreoffice.wmf; do
  said=$(QT_QPA_PLATFORM=offscreen "$prefix/games/jigsaw" "$here/../fixtures/drawings/$drawing" \
           --screenshot "$work/drawing.png" 2>&1) || fail "the installed game did not start with $drawing"
  grep -q "could not be opened" <<<"$said" && fail "the installed game could not open $drawing: $said"
done

# ---- The installed game saves in the player's data folder ----
# The program's folder is not the player's to write, so Save and Restore use
# $XDG_DATA_HOME/APP_ID, made on the first Save for the player alone. The game
# is played by save_as_player: the same window and commands on the game's own
# desktop, put beside the installed program so that it takes that folder for
# its own. As root the player is nobody; anyone else plays as themselves, with
# the program's folder made read-only.
games=$prefix/games
cp "$helper" "$games/save_as_player"
chmod 755 "$work" "$games/save_as_player"
player=()
if [ "$(id -u)" = 0 ]; then
  player=(--user "$(id -u nobody):$(id -g nobody)")
  player_uid=$(id -u nobody)
else
  player_uid=$(id -u)
fi
chmod 555 "$games"
home=$work/home runtime=$work/runtime
mkdir -m 700 "$home" "$runtime"
[ "$(id -u)" != 0 ] || chown nobody "$home" "$runtime"
play() {
  env -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
    "$games/save_as_player" --installed "${player[@]}" "$@"
}
said=$(play) || fail "the installed game's Save did not run"
[ -z "$said" ] || fail "the installed game's Save said: $said"
data=$home/.local/share/$id
saved=$data/Jigsaw.cfg
[ -f "$saved" ] || fail "no saved game in the player's data folder"
[ "$(stat -c '%a %u' "$data")" = "700 $player_uid" ] || fail "the data folder is $(stat -c '%a %u' "$data")"
[ "$(head -n 1 "$saved")" = "$games/Squirrel.jpg"$'\r' ] || fail "the saved game names $(head -n 1 "$saved")"
[ "$(ls "$games" | tr '\n' ' ')" = "jigsaw save_as_player " ] || fail "the program's folder changed"
# Another run of the game restores it: the message (none), then the game it holds.
play --restore --print-game >"$work/restored" || fail "the installed game's Restore did not run"
[ "$(head -c 1 "$work/restored" | od -An -tx1 | tr -d ' ')" = 0a ] ||
  fail "the installed game's Restore said: $(head -n 1 "$work/restored")"
tail -c +2 "$work/restored" | cmp -s - "$saved" || fail "Restore did not bring back the saved game"
chmod 755 "$games"

echo "installed tree, desktop entry, metainfo, icons, manual page, start-up, Save and Restore: all right"
