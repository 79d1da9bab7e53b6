#include "core/codepage.h"
#include "fuzzinput.h"

// The bytes of an 8-bit text file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = core::decodeCodePage(QByteArrayView(data, qsizetype(size)));
    // What the program writes reads back as it was; only a leading U+FEFF is taken for the UTF-8 mark.
    if (!text.startsWith(QChar(0xFEFF))) {
        fuzz::check(core::decodeCodePage(core::encodeCodePage(text)) == text,
                    "a text written in the code page reads back unchanged");
    }
    return 0;
}
