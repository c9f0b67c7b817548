#!/bin/sh
# Copies of the catalogues (translations/*.ts) brought in step with the texts of
# the code, as `cmake --build build --target update_translations` would bring
# the catalogues themselves: lupdate SOURCE_DIR COPIES
set -eu
lupdate=$1 source=$2 copies=$3
rm -rf "$copies"
mkdir -p "$copies"
cp "$source"/translations/*.ts "$copies"/
"$lupdate" -silent -locations none -source-language en "$source/src" -ts "$copies"/*.ts
