#!/usr/bin/env bash
# Makes the bundled recordings from recording lists.
#
#   make-recordings.sh --out DATA_DIR --cache CACHE_DIR LIST...
#
# Each list line is "<mp3 path under the data folder> TAB <voice> TAB <numbered pinyin>" (tone 0 =
# neutral); lines starting with # are comments, and the first line naming a path wins. The voice is
# pinyin for the program's main voice or pinyin-male for a second one, the other speaker of a
# dialogue. Everything is spoken by espeak-ng's Mandarin voice that reads Latin letters as pinyin;
# its tones span a third of a speaker's, so:
#   - a syllable, or a word of up to six syllables with no punctuation, is spoken by the main voice (a
#     clear female one) and given the pitch contours of its tones from runtime/tone-contours.tsv
#     (third-tone sandhi, a third tone halved before another syllable, a neutral tone placed after
#     the tone before it), resynthesised by Praat (scripts/tone-contour.praat);
#   - a sentence keeps the voice's own phrasing and tones, spoken with the widest pitch range.
# The silence around the speech is trimmed and replaced by a fixed lead-in of 220 ms and tail of 200
# ms (syllable chains play from 220 ms to 200 ms before the end, so they start and stop exactly at
# the voice), and it is encoded with lame. A recording is remade only when its line or the way
# recordings of its kind are made changed; the cache keeps every recording made, so a second build,
# or another build folder sharing the cache, only copies.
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
out=$(realpath "$out") cache=$(realpath "$cache")
here=$(cd "$(dirname "$0")" && pwd)

main_voice=cmn-latn-pinyin+f2
second_voice=cmn-latn-pinyin

# Sets kind to the kind of recording the numbered pinyin $1 makes: syllable, word or sentence.
recording_kind() {
  if [[ "$1" =~ ^[a-z]+[0-5]$ ]]; then
    kind=syllable
  elif [[ "$1" =~ ^[a-z]+[0-5]( [a-z]+[0-5]){1,5}$ ]]; then
    kind=word
  else
    kind=sentence
  fi
}

# Prints the pitch targets of the syllables of $1 for tone-contour.praat, each syllable's set apart
# by " | ", as runtime/tone-contours.tsv gives them for the syllable's tone and place.
contour_targets() {
  awk -F'\t' -v text="$1" '
    !/^#/ && NF >= 3 { targets[$1 "," $2] = $3 }
    END {
      n = split(text, syllables, " ")
      for (i = 1; i <= n; i++) {
        tone[i] = substr(syllables[i], length(syllables[i]))
        if (tone[i] == 5) tone[i] = 0
      }
      for (i = 1; i < n; i++)
        if (tone[i] == 3 && tone[i + 1] == 3) tone[i] = 2
      for (i = 1; i <= n; i++) {
        if (n == 1) place = "alone"
        else if (tone[i] == 0 && i > 1) place = "after" tone[i - 1]
        else if (i < n) place = "before"
        else place = "end"
        key = tone[i] "," place
        if (!(key in targets)) key = tone[i] ",alone"
        printf "%s%s", (i > 1 ? " | " : ""), targets[key]
      }
    }' "$RECORDINGS_CONTOURS"
}

# Speak the numbered pinyin $1 (neutral tone 5, as espeak-ng writes it) in the voice $2 into the
# file $3.
speak_syllable() {
  espeak-ng -s 120 -v "$main_voice" -w "$3.spoken.wav" "$1"
  praat --run "$RECORDINGS_PRAAT_SCRIPT" "$3.spoken.wav" "$3" 140 "$(contour_targets "$1")" >/dev/null
}
speak_word() { speak_syllable "$@"; }
speak_sentence() {
  local voice=$main_voice
  [ "$2" = pinyin-male ] && voice=$second_voice
  printf '<speak><prosody range="x-high">%s</prosody></speak>' "$(printf '%s' "$1" | sed 's/&/\&amp;/g; s/</\&lt;/g')" |
    espeak-ng -m -v "$voice" -w "$3" --stdin
}

# Speaks the recording at the data path $1 in the voice $2 from the numbered pinyin $3 into the cache
# folder $4, with the stamp that says how it was made.
make_one() {
  local path=$1 voice=$2 text=$3 cache=$4
  local kind recipe work
  recording_kind "$text"
  recipe=RECIPE_$kind
  case "$voice" in
    pinyin|pinyin-male) ;;
    *) echo "make-recordings.sh: $path: unknown voice '$voice'" >&2; return 1 ;;
  esac
  mkdir -p "$(dirname "$cache/$path")"
  work=$(mktemp -d)
  # espeak-ng writes the neutral tone as 5; the program's names use 0.
  "speak_$kind" "$(printf '%s' "$text" | sed -E 's/([a-zA-Z])0\b/\15/g')" "$voice" "$work/raw.wav"
  sox "$work/raw.wav" "$work/trimmed.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse pad 0.22 0.2
  lame --quiet -m m -V 4 "$work/trimmed.wav" "$work/out.mp3"
  mv "$work/out.mp3" "$cache/$path"
  printf '%s' "${!recipe}	$voice	$text" > "$cache/$path.line"
  rm -rf "$work"
}
export -f make_one recording_kind contour_targets speak_syllable speak_word speak_sentence
export main_voice second_voice

export RECORDINGS_CACHE=$cache
export RECORDINGS_CONTOURS=$here/../runtime/tone-contours.tsv
export RECORDINGS_PRAAT_SCRIPT=$here/tone-contour.praat
# Only the way recordings of a kind are made decides whether a cached one is still good.
recipe() { { declare -f make_one "$@"; echo "$main_voice $second_voice"; } | sha1sum | cut -c1-12; }
RECIPE_syllable=$({ recipe speak_syllable contour_targets; cat "$RECORDINGS_CONTOURS" "$RECORDINGS_PRAAT_SCRIPT"; } | sha1sum | cut -c1-12)
RECIPE_word=$({ recipe speak_word speak_syllable contour_targets; cat "$RECORDINGS_CONTOURS" "$RECORDINGS_PRAAT_SCRIPT"; } | sha1sum | cut -c1-12)
RECIPE_sentence=$(recipe speak_sentence)
export RECIPE_syllable RECIPE_word RECIPE_sentence
# The first line of each path; those not in the cache as made now, as NUL-separated fields for xargs.
declare -A seen=()
jobs=$(mktemp) paths=$(mktemp)
trap 'rm -f "$jobs" "$paths"' EXIT
total=0 fresh=0
while IFS=$'\t' read -r path voice text; do
  case "$path" in ''|'#'*) continue ;; esac
  [ -z "${seen[$path]:-}" ] || continue
  seen[$path]=1
  total=$((total + 1))
  printf '%s\0' "$path" >> "$paths"
  recording_kind "$text"
  recipe=RECIPE_$kind made=
  [ -f "$cache/$path" ] && IFS= read -r -d '' made < "$cache/$path.line" 2>/dev/null || true
  if [ "$made" != "${!recipe}	$voice	$text" ]; then
    fresh=$((fresh + 1))
    printf '%s\0%s\0%s\0' "$path" "$voice" "$text" >> "$jobs"
  fi
done < <(cat -- "$@")
# Speaking takes a while the first time; say how much is to come.
echo "Recordings: $total, of which $fresh to speak (the others come from the cache)"
xargs -0 -r -n 3 -P "$(nproc)" bash -c 'set -euo pipefail; make_one "$1" "$2" "$3" "$RECORDINGS_CACHE"' _ < "$jobs"
# Every recording listed, from the cache into the data folder: those newer than their copy.
(cd "$cache" && xargs -0 -r cp -u --parents -t "$out") < "$paths"
