#include "characters/dictionary.h"
#include "fuzzinput.h"

// The dictionary: the word typed into the search box, a separator, then the dictionary text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const QString word = QString::fromUtf8(input.part());
    const QString dictionary = fuzz::loadedText(input.rest());
    characters::lookUp(dictionary, word);
    characters::resultRows(dictionary, word);
    return 0;
}
