/*
 * Loads a category's card list the way the program loads its data files, then parses each of its
 * lines into card fields.
 */
#include "characters/picturecards.h"
#include "fuzzinput.h"

// A category's card list.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const QString& line : fuzz::loadedLines(QByteArrayView(data, qsizetype(size))))
        characters::cardFields(line);
    return 0;
}
