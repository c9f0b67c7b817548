#!/bin/sh
# The desktop entry's and the metainfo's texts in every language of po/LINGUAS:
# the translations in step with the English files and all finished, and the
# built files carrying every language and still valid.
#   check-po.sh PACKAGING_DIR WORK_DIR BUILT_PACKAGING_DIR
set -eu
packaging=$1 work=$2 built=$3
rm -rf "$work"
mkdir -p "$work"
status=0
xgettext --language=Desktop --no-location -o "$work/desktop.pot" "$packaging/desktop-entry.in"
xgettext --its=/usr/share/gettext/its/metainfo.its --no-location -o "$work/metainfo.pot" "$packaging/metainfo.xml.in"
msgcat -o "$work/all.pot" "$work/desktop.pot" "$work/metainfo.pot"
for language in $(cat "$packaging/po/LINGUAS"); do
  msgmerge --quiet --no-fuzzy-matching -o "$work/$language.po" "$packaging/po/$language.po" "$work/all.pot"
  missing=$( { msgattrib --untranslated --no-obsolete "$work/$language.po"; msgattrib --only-fuzzy --no-obsolete "$work/$language.po"; } \
             | grep '^msgid "..*' || true)
  if [ -n "$missing" ]; then
    echo "not translated into $language (packaging/po/$language.po):"; echo "$missing"; status=1
  fi
done

entry="$work/io.github.jigsawpuzzle.Jigsaw.desktop"
cp "$built/desktop-entry.in" "$entry"
metainfo=$(ls "$built"/*.metainfo.xml)
desktop-file-validate "$entry" || { echo "desktop-file-validate fails"; status=1; }
appstreamcli validate --no-net "$metainfo" >/dev/null || { echo "appstreamcli validate fails"; status=1; }
for language in $(cat "$packaging/po/LINGUAS"); do
  for key in Name GenericName Comment; do
    grep -q "^$key\[$language\]=" "$entry" || { echo "$key[$language] missing"; status=1; }
  done
  grep -q "^Keywords\[$language\]=.*;$" "$entry" || { echo "Keywords[$language] missing or not a ; list"; status=1; }
  for element in summary p; do
    grep -q "<$element xml:lang=\"$language\">" "$metainfo" || { echo "metainfo $element in $language missing"; status=1; }
  done
done
exit $status
