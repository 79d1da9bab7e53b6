#include "characters/hskvocabulary.h"
#include "fuzzinput.h"

// The HSK vocabulary: whether words are read aloud (a byte), the word's number (two bytes), then
// the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const bool readAloud = input.byte() & 1;
    const int n = input.number();
    characters::hskReading(characters::hskWord(fuzz::loadedText(input.rest()), n).pinyin, readAloud);
    return 0;
}
