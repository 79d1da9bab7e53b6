#include "pinyin/exerciseboard.h"
#include "core/error.h"
#include "fuzzinput.h"

using pinyin::ExerciseBoard;

// An exercise file: its lines fill a contrast board, and each line alone a polyphonic board.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = fuzz::loadedLines(QByteArrayView(data, qsizetype(size)));
    const ExerciseBoard contrast = ExerciseBoard::fromLines(lines);
    for (int k = 0; k < ExerciseBoard::Speakers; ++k)
        contrast.speech(k, false);
    for (const QString& line : lines) {
        try {
            const ExerciseBoard polyphonic = ExerciseBoard::fromPolyphonicLine(line);
            for (int k = 0; k < ExerciseBoard::Speakers; ++k)
                polyphonic.speech(k, true);
        } catch (const core::Error&) {
            // a line that does not begin with a digit: the page shows the error
        }
    }
    return 0;
}
