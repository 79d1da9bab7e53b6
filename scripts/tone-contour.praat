# Puts the pitch contours of its tones on a spoken syllable or word and resynthesises it by
# overlap-add (PSOLA), keeping its voice and timing.
#   praat --run tone-contour.praat IN.wav OUT.wav BASE_HZ "T:ST T:ST ... | T:ST ..."
# The targets of each syllable are set apart by "|". Each T:ST places the pitch ST semitones over
# BASE_HZ at the fraction T of the syllable's voiced part (0 where its voice starts, 1 where it
# ends); between them the pitch moves in a straight line in semitones.
form Tone contour
  sentence In in.wav
  sentence Out out.wav
  positive Base 140
  sentence Targets 0:9 1:9
endform

sound = Read from file: in$
duration = Get total duration
# The voice counts down to its quiet end (low silence and voicing thresholds): a tail left out would
# keep its own pitch.
pitch = To Pitch (ac): 0.005, 60, 15, "no", 0.001, 0.2, 0.01, 0.35, 0.14, 600
selectObject: sound
intensity = To Intensity: 100, 0, "yes"
loudest = Get maximum: 0, 0, "Parabolic"
@voicedPart: 0, duration, -1000
if voicedPart.start = undefined
  exitScript: "No voiced part in ", in$
endif
voiceEnd = voicedPart.end
# The tones are placed on the loud voiced part: the quiet end that follows keeps the last pitch, and
# a contour stretched over it would be heard cut short.
@voicedPart: 0, duration, loudest - 25
start = voicedPart.start
end = voicedPart.end

syllables = 1
rest$ = targets$
while index(rest$, "|") > 0
  syllables += 1
  rest$ = mid$(rest$, index(rest$, "|") + 1, length(rest$))
endwhile

# Syllables meet where the sound is quietest near where an even split would put them apart.
boundary[0] = start
boundary[syllables] = end
if syllables > 1
  selectObject: intensity
  share = (end - start) / syllables
  for k to syllables - 1
    boundary[k] = Get time of minimum: start + (k - 0.4) * share, start + (k + 0.4) * share, "Parabolic"
  endfor
endif

# Glottal pulses over every voiced frame, so that the quiet end is resynthesised too.
selectObject: sound, pitch
pulses = To PointProcess (peaks): "yes", "no"
selectObject: sound
manipulation = To Manipulation: 0.005, 60, 600
selectObject: manipulation, pulses
Replace pulses
tier = Create PitchTier: "contour", 0, duration
rest$ = targets$ + "|"
for k to syllables
  bar = index(rest$, "|")
  points$ = left$(rest$, bar - 1) + " "
  rest$ = mid$(rest$, bar + 1, length(rest$))
  @voicedPart: boundary[k - 1], boundary[k], loudest - 25
  onset = voicedPart.start
  offset = voicedPart.end
  if onset = undefined
    onset = boundary[k - 1]
    offset = boundary[k]
  endif
  while points$ <> ""
    space = index(points$, " ")
    point$ = left$(points$, space - 1)
    points$ = mid$(points$, space + 1, length(points$))
    if point$ <> ""
      colon = index(point$, ":")
      at = number(left$(point$, colon - 1))
      semitones = number(mid$(point$, colon + 1, length(point$)))
      selectObject: tier
      Add point: onset + at * (offset - onset), base * 2 ^ (semitones / 12)
    endif
  endwhile
endfor
selectObject: manipulation, tier
Replace pitch tier
selectObject: manipulation
resynthesis = Get resynthesis (overlap-add)
# What follows the voice, too quiet to be tracked, would keep the old pitch: it fades out in 20 ms.
Formula: "if x > voiceEnd then self * max(0, 1 - (x - voiceEnd) / 0.02) else self fi"
# Pulses moved closer together can add up above full scale.
Scale peak: 0.99
Save as WAV file: out$

# The first and last voiced moments between `.from` and `.to` at least `.floor` dB loud (undefined
# when there are none).
procedure voicedPart: .from, .to, .floor
  selectObject: pitch
  .start = undefined
  .end = undefined
  .first = Get frame number from time: .from
  .last = Get frame number from time: .to
  .frames = Get number of frames
  .first = max(1, ceiling(.first))
  .last = min(.frames, floor(.last))
  for .frame from .first to .last
    .hz = Get value in frame: .frame, "Hertz"
    .time = Get time from frame number: .frame
    selectObject: intensity
    .db = Get value at time: .time, "Cubic"
    if .db = undefined
      .db = -1000
    endif
    selectObject: pitch
    if .hz <> undefined and .db >= .floor
      if .start = undefined
        .start = .time
      endif
      .end = .time
    endif
  endfor
endproc
