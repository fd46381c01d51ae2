#!/usr/bin/env bash
# install_test.sh BUILD_DIR SCRATCH desktop-file-validate appstreamcli
set -euo pipefail
build=$1 scratch=$2 dfv=$3 asc=$4
prefix="$scratch/prefix"
rm -rf "$scratch"
mkdir -p "$scratch/elsewhere" "$scratch/data"

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
id=org.hairsalon.HairSalon
share="$prefix/share"
[ -x "$prefix/bin/hair_salon" ] || fail "no bin/hair_salon"
[ -d "$share/hair-salon/Characters" ] && [ -d "$share/hair-salon/Music" ] ||
  fail "no content in share/hair-salon"
[ -z "$(find "$share/hair-salon" -name '_*' -print -quit)" ] || fail "build bookkeeping installed"
[ -z "$(find "$share/hair-salon" -name '*.wav' -size +200k -print -quit)" ] ||
  fail "a long sound shipped as PCM"
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 16 24 32 48 64 128 256 512; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${size}px icon"
  # The PNG header holds width and height at bytes 16..23.
  dims=$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ')
  want=$(printf ' 0 0 %d %d 0 0 %d %d' $((size / 256)) $((size % 256)) $((size / 256)) $((size % 256)))
  [ "$dims" = "$want" ] || fail "${size}px icon is not ${size}x${size} ($dims)"
done
"$dfv" "$share/applications/$id.desktop"
"$asc" validate --no-net --explain "$share/metainfo/$id.metainfo.xml"

# From another folder, with nothing pointing at the build: the first frames draw and the game
# ends cleanly, having read its content from the prefix.
cd "$scratch/elsewhere"
env -u SALON_CONTENT "$prefix/bin/hair_salon" --mute --data-dir "$scratch/data" --frames 30 \
  --screenshot "$scratch/first.png" 2>"$scratch/log.txt" || {
  cat "$scratch/log.txt" >&2
  fail "installed game did not run"
}
[ -s "$scratch/first.png" ] || fail "no screenshot"
grep -qF "Content from $share/hair-salon" "$scratch/log.txt" || fail "content not read from the prefix"
if grep -q '^\[error\]' "$scratch/log.txt"; then
  cat "$scratch/log.txt" >&2
  fail "installed game logged errors"
fi
echo "installed into $prefix and ran from $scratch/elsewhere"
