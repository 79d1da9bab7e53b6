# Puts a pitch contour on a spoken syllable and resynthesises it by overlap-add (PSOLA), keeping its
# voice and timing.
#   praat --run tone-contour.praat IN.wav OUT.wav BASE_HZ "T:ST T:ST ..."
# Each T:ST places the pitch ST semitones over BASE_HZ at the fraction T of the voiced part (0 where
# the voice starts, 1 where it ends); between them the pitch moves in a straight line in semitones.
form Tone contour
  sentence In in.wav
  sentence Out out.wav
  positive Base 140
  sentence Targets 0:9 1:9
endform

sound = Read from file: in$
# The voice counts down to its quiet end (low silence and voicing thresholds): a tail left out would
# keep its own pitch.
pitch = To Pitch (ac): 0.005, 60, 15, "no", 0.001, 0.2, 0.01, 0.35, 0.14, 600
frames = Get number of frames
first = 0
last = 0
for frame to frames
  hz = Get value in frame: frame, "Hertz"
  if hz <> undefined
    if first = 0
      first = frame
    endif
    last = frame
  endif
endfor
if first = 0
  exitScript: "No voiced part in ", in$
endif
start = Get time from frame number: first
end = Get time from frame number: last

# Glottal pulses over every voiced frame, so that the quiet end is resynthesised too.
selectObject: sound, pitch
pulses = To PointProcess (peaks): "yes", "no"
selectObject: sound
duration = Get total duration
manipulation = To Manipulation: 0.005, 60, 600
selectObject: manipulation, pulses
Replace pulses
tier = Create PitchTier: "contour", 0, duration
rest$ = targets$
while rest$ <> ""
  space = index(rest$, " ")
  if space = 0
    point$ = rest$
    rest$ = ""
  else
    point$ = left$(rest$, space - 1)
    rest$ = mid$(rest$, space + 1, length(rest$))
  endif
  if point$ <> ""
    colon = index(point$, ":")
    at = number(left$(point$, colon - 1))
    semitones = number(mid$(point$, colon + 1, length(point$)))
    Add point: start + at * (end - start), base * 2 ^ (semitones / 12)
  endif
endwhile
selectObject: manipulation, tier
Replace pitch tier
selectObject: manipulation
resynthesis = Get resynthesis (overlap-add)
# What follows the voice, too quiet to be tracked, would keep the old pitch: it fades out in 20 ms.
Formula: "if x > end then self * max(0, 1 - (x - end) / 0.02) else self fi"
# Pulses moved closer together can add up above full scale.
Scale peak: 0.99
Save as WAV file: out$
