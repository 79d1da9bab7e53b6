#!/usr/bin/env bash
# Makes the tone practice's test takes from the program's own recordings: every fourth syllable
# recording of tones 1–4 and every second new word of two or three syllables, moved to a low voice
# (base about 100 Hz) and a high one (about 210 Hz) by sox, and each of those again with white noise
# 20 dB below the voice.
#
#   make-tone-fixtures.sh --data DATA_DIR --words AUTHORED_LIST --out DIR
#
# DIR gets low/, high/, low-noisy/ and high-noisy/ with 16 kHz WAV takes and a manifest.tsv in each:
# "<file> TAB <numbered pinyin as written>".
set -euo pipefail

data= words= out=
while [ $# -gt 0 ]; do
  case "$1" in
    --data) data=$2; shift 2 ;;
    --words) words=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) echo "usage: make-tone-fixtures.sh --data DATA_DIR --words AUTHORED_LIST --out DIR" >&2; exit 2 ;;
  esac
done
[ -n "$data" ] && [ -n "$words" ] && [ -n "$out" ] || { echo "usage: make-tone-fixtures.sh --data DATA_DIR --words AUTHORED_LIST --out DIR" >&2; exit 2; }

# The main voice's base is 140 Hz: -583 cents make 100 Hz, +702 cents 210 Hz.
declare -A shift=([low]=-583 [high]=702)

# One take: $1 the mp3 under the data folder, $2 its name, $3 the output folder.
make_take() {
  local mp3=$1 name=$2 out=$3 work
  work=$(mktemp -d)
  lame --quiet --decode "$mp3" "$work/voice.wav"
  for height in low high; do
    # 3 dB of headroom: the voice is scaled to full scale, and moving its pitch overshoots a little.
    sox -V1 "$work/voice.wav" -r 16000 "$out/$height/$name.wav" gain -3 pitch "${shift[$height]}"
    # Noise 20 dB below the voice: the voice's level measured without the silence around it.
    local voice_db noise_db
    voice_db=$(sox "$out/$height/$name.wav" -n silence 1 0.01 1% reverse silence 1 0.01 1% reverse stats 2>&1 |
      awk '/^RMS lev dB/ { print $4 }')
    sox -V1 -n -r 16000 -c 1 "$work/noise.wav" synth "$(soxi -D "$out/$height/$name.wav")" whitenoise
    noise_db=$(sox "$work/noise.wav" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
    sox -V1 -m -v 1 "$out/$height/$name.wav" -v "$(awk -v v="$voice_db" -v n="$noise_db" 'BEGIN { print 10 ^ ((v - 20 - n) / 20) }')" \
      "$work/noise.wav" "$out/$height-noisy/$name.wav"
  done
  rm -rf "$work"
}
export -f make_take
export shift_low=${shift[low]} shift_high=${shift[high]}

rm -rf "$out"
for set in low high low-noisy high-noisy; do
  mkdir -p "$out/$set"
done
list=$(mktemp)
trap 'rm -f "$list"' EXIT
# Syllables: <pinyin><tone>.mp3.
find "$data/mp3" -name '*[1-4].mp3' -printf '%f\n' | sort | awk 'NR % 4 == 1' | while read -r file; do
  printf '%s\t%s\t%s\n' "$data/mp3/$file" "${file%.mp3}" "${file%.mp3}"
done >> "$list"
# Words: the new words of the lessons and dialogues (-c<i>, sc<m>) of two or three syllables.
awk -F'\t' '$1 ~ /(-c|\/sc)[0-9]+\.mp3$/ && $3 ~ /^[a-z0-5 ]+$/ { n = split($3, s, " "); if (n == 2 || n == 3) print }' "$words" |
  awk 'NR % 2 == 1' |
  while IFS=$'\t' read -r path voice text; do
    printf '%s\t%s\t%s\n' "$data/$path" "word-$(printf '%s' "$text" | tr ' ' '-')" "$text"
  done | sort -u -k2,2 -t$'\t' >> "$list"
for set in low high low-noisy high-noisy; do
  cut -f2,3 "$list" | awk -F'\t' '{ print $1 ".wav\t" $2 }' > "$out/$set/manifest.tsv"
done
cut -f1,2 "$list" | tr '\t\n' '\0\0' |
  xargs -0 -n 2 -P "$(nproc)" bash -c 'declare -A shift=([low]=$shift_low [high]=$shift_high); make_take "$1" "$2" "$0"' "$out"
echo "Tone fixtures: $(wc -l < "$list") takes in each of low, high, low-noisy and high-noisy"
