# Measures the tones of the syllable recordings with Praat's own pitch tracking, independently of the
# pack check's: per tone, the medians of the change (last quarter of the voiced frames against the
# first), the dip (the start against the lowest point) and the height, in semitones over 100 Hz.
#   praat --run tone-survey.praat /absolute/path/to/data/mp3
form Tone survey
  sentence Folder data/mp3
endform

files = Create Strings as file list: "files", folder$ + "/*.mp3"
count = Get number of strings
table = Create Table with column names: "survey", 0, "tone change dip height lowest"
for i to count
  selectObject: files
  name$ = Get string: i
  tone$ = right$(replace$(name$, ".mp3", "", 1), 1)
  if index("1234", tone$) > 0 and index_regex(name$, "^[a-z]+[1-4]\.mp3$") = 1
    sound = Read from file: folder$ + "/" + name$
    pitch = To Pitch: 0.01, 75, 500
    voiced = Count voiced frames
    if voiced >= 8
      start = Get time from frame number: 1
      frames = Get number of frames
      # The voiced frames in order, as a list to take quarters of.
      n = 0
      for frame to frames
        st = Get value in frame: frame, "semitones re 100 Hz"
        if st <> undefined
          n += 1
          value[n] = st
        endif
      endfor
      quarter = max(2, floor(n / 4))
      @median: 1, quarter
      first = median.result
      @median: n - quarter + 1, n
      last = median.result
      height = Get quantile: 0, 0, 0.5, "semitones re 100 Hz"
      lowest = min(first, last)
      for k from 3 to n - 2
        @median: k - 2, k + 2
        lowest = min(lowest, median.result)
      endfor
      selectObject: table
      Append row
      row = Get number of rows
      Set numeric value: row, "tone", number(tone$)
      Set numeric value: row, "change", last - first
      Set numeric value: row, "dip", first - lowest
      Set numeric value: row, "height", height
      Set numeric value: row, "lowest", lowest
    endif
    removeObject: sound, pitch
  endif
endfor

writeInfoLine: "tone", tab$, "recordings", tab$, "change", tab$, "dip", tab$, "height", tab$, "lowest"
for tone to 4
  selectObject: table
  part = Extract rows where column (number): "tone", "equal to", tone
  rows = Get number of rows
  line$ = string$(tone) + tab$ + string$(rows)
  for column from 2 to 5
    label$ = Get column label: column
    value = Get quantile: label$, 0.5
    line$ = line$ + tab$ + fixed$(value, 1)
  endfor
  appendInfoLine: line$
  removeObject: part
endfor

# The median of value[.from .. .to], in median.result.
procedure median: .from, .to
  .n = .to - .from + 1
  for .i to .n
    .sorted[.i] = value[.from + .i - 1]
  endfor
  for .i from 2 to .n
    .v = .sorted[.i]
    .j = .i - 1
    while .j >= 1 and .sorted[.j] > .v
      .sorted[.j + 1] = .sorted[.j]
      .j -= 1
    endwhile
    .sorted[.j + 1] = .v
  endfor
  if .n mod 2 = 1
    .result = .sorted[(.n + 1) / 2]
  else
    .result = (.sorted[.n / 2] + .sorted[.n / 2 + 1]) / 2
  endif
endproc
