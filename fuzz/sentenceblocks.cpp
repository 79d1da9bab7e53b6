#include "lessons/sentenceblocks.h"
#include "fuzzinput.h"

// A lesson or dialogue file: the viewer (a byte), then the file's bytes. Its lines are laid out as
// a text and parsed as new words and writing entries too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const auto viewer = input.byte() & 1 ? lessons::Viewer::Dialogue : lessons::Viewer::Lesson;
    const QStringList lines = fuzz::loadedLines(input.rest());
    lessons::sentenceBlocks(lines, viewer);
    for (const QString& line : lines) {
        lessons::lessonWord(line);
        lessons::dialogueWord(line);
        lessons::writingEntry(line);
    }
    return 0;
}
