#include "characters/writinglessons.h"
#include "core/error.h"
#include "fuzzinput.h"

// The writing lessons: the lesson (a byte), the lessons' character lists, a separator, then the
// animation names.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const int lesson = input.byte();
    const QStringList lines = fuzz::loadedLines(input.part());
    const QString soundNames = fuzz::loadedText(input.rest());
    try {
        for (const QString& character : characters::lessonCharacters(lines, lesson))
            characters::animationPath(characters::animationName(soundNames, character), lesson);
    } catch (const core::Error&) {
        // a lesson the list does not have: the page shows the error
    }
    return 0;
}
