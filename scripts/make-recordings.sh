#!/usr/bin/env bash
# Makes the bundled recordings from recording lists.
#
#   make-recordings.sh --out DATA_DIR --cache CACHE_DIR LIST...
#
# Each list line is "<mp3 path under the data folder> TAB <voice> TAB <text>"; lines starting with #
# are comments, and the first line naming a path wins. The voice kind says what the text is: pinyin
# for numbered pinyin (tone 0 = neutral), cmn for Chinese characters, among which a word can be given
# in numbered pinyin. Both are spoken by espeak-ng's Mandarin voice that reads Latin letters as pinyin:
# its plain cmn voice (1.51) has the same phonemes and dictionary but reads the pinyin it looks up for
# the characters as English. A single pinyin syllable is spoken by a clear female voice and given the
# pitch contour of its tone from runtime/tone-contours.tsv, resynthesised by Praat
# (scripts/tone-contour.praat), since the voice's own tones span a third of a speaker's. The silence
# around the speech is trimmed and replaced by a fixed lead-in of
# 220 ms and tail of 200 ms (syllable chains play from 220 ms to 200 ms before the end, so they start
# and stop exactly at the voice), and it is encoded with lame. A recording is remade only when its
# line or the way recordings are made (make_one below) changed; the cache keeps every recording made,
# so a second build, or another build folder sharing the cache, only copies.
set -euo pipefail

out= cache=
while [ $# -gt 0 ]; do
  case "$1" in
    --out) out=$2; shift 2 ;;
    --cache) cache=$2; shift 2 ;;
    *) break ;;
  esac
done
if [ -z "$out" ] || [ -z "$cache" ] || [ $# -eq 0 ]; then
  echo "usage: make-recordings.sh --out DATA_DIR --cache CACHE_DIR LIST..." >&2
  exit 2
fi
for tool in espeak-ng sox lame praat; do
  command -v "$tool" >/dev/null || { echo "make-recordings.sh: $tool is missing; run scripts/install-deps.sh" >&2; exit 1; }
done
mkdir -p "$out" "$cache"
here=$(cd "$(dirname "$0")" && pwd)

make_one() {
  local path=$1 voice=$2 text=$3 out=$4 cache=$5
  local target="$out/$path" stamp="$cache/$path.line" cached="$cache/$path" line="$RECORDINGS_RECIPE	$voice	$text"
  mkdir -p "$(dirname "$target")"
  if [ -f "$cached" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$line" ]; then
    cmp -s "$cached" "$target" || cp "$cached" "$target"
    return 0
  fi
  case "$voice" in
    pinyin|cmn) ;;
    *) echo "make-recordings.sh: $path: unknown voice kind '$voice'" >&2; return 1 ;;
  esac
  mkdir -p "$(dirname "$stamp")"
  local work
  work=$(mktemp -d)
  # espeak-ng writes the neutral tone as 5; the program's names use 0.
  local spoken
  spoken=$(printf '%s' "$text" | sed -E 's/([a-zA-Z])0\b/\15/g')
  if [ "$voice" = pinyin ] && [[ "$text" =~ ^[a-z]+([0-5])$ ]]; then
    local tone=${BASH_REMATCH[1]} targets
    targets=$(awk -F'\t' -v tone="$tone" '$1 == tone && $2 == "alone" { print $3 }' "$RECORDINGS_CONTOURS")
    espeak-ng -v cmn-latn-pinyin+f2 -w "$work/spoken.wav" "$spoken"
    praat --run "$RECORDINGS_PRAAT_SCRIPT" "$work/spoken.wav" "$work/raw.wav" 140 "$targets" >/dev/null
  else
    espeak-ng -v cmn-latn-pinyin -w "$work/raw.wav" "$spoken"
  fi
  sox "$work/raw.wav" "$work/trimmed.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse pad 0.22 0.2
  lame --quiet -m m -V 4 "$work/trimmed.wav" "$work/out.mp3"
  mv "$work/out.mp3" "$cached"
  cp "$cached" "$target"
  printf '%s' "$line" > "$stamp"
  rm -rf "$work"
}
export -f make_one

# The first line of each path, as NUL-separated fields for xargs.
export RECORDINGS_OUT=$out RECORDINGS_CACHE=$cache
export RECORDINGS_CONTOURS=$here/../runtime/tone-contours.tsv
export RECORDINGS_PRAAT_SCRIPT=$here/tone-contour.praat
# Only the way a recording is made decides whether a cached one is still good.
RECORDINGS_RECIPE=$({ declare -f make_one; cat "$RECORDINGS_CONTOURS" "$RECORDINGS_PRAAT_SCRIPT"; } | sha1sum | cut -c1-12)
export RECORDINGS_RECIPE
declare -A seen=()
jobs=$(mktemp)
trap 'rm -f "$jobs"' EXIT
total=0 fresh=0
while IFS=$'\t' read -r path voice text; do
  case "$path" in ''|'#'*) continue ;; esac
  [ -z "${seen[$path]:-}" ] || continue
  seen[$path]=1
  total=$((total + 1))
  stamp="$cache/$path.line"
  if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$RECORDINGS_RECIPE	$voice	$text" ]; then
    fresh=$((fresh + 1))
  fi
  printf '%s\0%s\0%s\0' "$path" "$voice" "$text" >> "$jobs"
done < <(cat -- "$@")
# Speaking takes a while the first time; say how much is to come.
echo "Recordings: $total, of which $fresh to speak (the others come from the cache)"
xargs -0 -n 3 -P "$(nproc)" bash -c 'set -euo pipefail; make_one "$1" "$2" "$3" "$RECORDINGS_OUT" "$RECORDINGS_CACHE"' _ < "$jobs"
