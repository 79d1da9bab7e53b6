#include "pinyin/pinyintable.h"
#include "fuzzinput.h"

// The conversion: the mode and a repeat count (a byte), the text to convert, a separator, then the
// pinyin text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const quint8 choice = input.byte();
    // Repeated, the text crosses the converter's blocks of 4096 characters, where a character
    // outside the Basic Multilingual Plane may straddle the edge.
    const QString text = fuzz::loadedText(input.part()).repeated(1 + choice / 2 % 4);
    const pinyin::PinyinTable table(fuzz::loadedText(input.rest()));
    QString out;
    table.convert(text, choice & 1, out);
    return 0;
}
