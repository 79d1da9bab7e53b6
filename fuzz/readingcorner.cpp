#include "characters/readingcorner.h"
#include "fuzzinput.h"

// The poems or the jokes: the entry's number (two bytes), then the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const int n = input.number();
    const QString text = fuzz::loadedText(input.rest());
    characters::poemText(text, n);
    characters::jokeText(text, n);
    return 0;
}
