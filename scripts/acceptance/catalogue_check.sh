#!/usr/bin/env bash
# The shipped Spanish catalogue holds every text the code asks for, and the
# check fails on copies of it with a key removed, a key defined twice, an
# argument no caller passes and a regional card name; --text resolves a
# message with text and number arguments from the assets it is pointed at.
# Usage: catalogue_check.sh <build dir> <source dir>
set -euo pipefail
build="$1"
src="$2"
tool="$build/naipora-catalogue-check"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$src/scripts/lsan.supp}"

"$tool" "$src/assets/locales" > /dev/null || { "$tool" "$src/assets/locales" | grep '^error' >&2; exit 1; }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
key="carta-toque-baston-nombre"
file="$(grep -l "^$key = " "$src"/assets/locales/es/*.ftl)"
other="$(ls "$src"/assets/locales/es/*.ftl | grep -v "$file" | head -n 1)"

# copy NAME: a fresh copy of the catalogue in $tmp/NAME, its two files named.
copy() {
  rm -rf "$tmp/$1"
  mkdir -p "$tmp/$1"
  cp -r "$src/assets/locales/es" "$tmp/$1/es"
  copied="$tmp/$1/es/$(basename "$file")"
  copied_other="$tmp/$1/es/$(basename "$other")"
}

# fails NAME PATTERN: the check of copy NAME fails and says PATTERN.
fails() {
  if "$tool" "$tmp/$1" > "$tmp/$1.out"; then
    echo "catalogue_check: the copy with $1 passed" >&2
    exit 1
  fi
  grep -q -- "$2" "$tmp/$1.out" || { echo "catalogue_check: $1 did not report '$2'" >&2; cat "$tmp/$1.out" >&2; exit 1; }
}

copy removed
sed -i "/^$key = /d" "$copied"
fails removed "missing card name $key"

copy twice
printf '\n%s = Otra vez\n' "$key" >> "$copied_other"
fails twice "key $key defined twice"

copy argument
sed -i "s/^$key = .*/$key = Toque { \$inventado }/" "$copied"
fails argument "$key uses \$inventado, which no caller passes"

copy regional
printf '\n%s-es-ES = Toque de aquí\n' "$key" >> "$copied"
fails regional "card names carry no regional override"

# --text: a number argument selects as a number, a text one reads as it is.
mkdir -p "$tmp/assets/locales/es"
cat > "$tmp/assets/locales/es/prueba.ftl" <<'FTL'
prueba = { $quien } tiene { $n ->
    [one] una carta
   *[other] { $n } cartas
}.
FTL
said="$(AURALITH_ASSETS="$tmp/assets" "$tool" --text prueba quien=Zumbillo=1 n=1)"
[ "$said" = "Zumbillo=1 tiene una carta." ] || { echo "catalogue_check: --text said '$said'" >&2; exit 1; }
said="$(AURALITH_ASSETS="$tmp/assets" "$tool" --text prueba quien=3x n=12)"
[ "$said" = "3x tiene 12 cartas." ] || { echo "catalogue_check: --text said '$said'" >&2; exit 1; }
status=0
AURALITH_ASSETS="$tmp/assets" "$tool" --text ausente > /dev/null 2>&1 || status=$?
[ "$status" = 1 ] || { echo "catalogue_check: --text of a missing message exited $status, not 1" >&2; exit 1; }
status=0
AURALITH_ASSETS="$tmp/assets" "$tool" --text prueba =1 > /dev/null 2>&1 || status=$?
[ "$status" = 2 ] || { echo "catalogue_check: --text with an argument without a name exited $status, not 2" >&2; exit 1; }

echo "catalogue_check: the shipped catalogue passes; the four broken copies fail; --text resolves"
