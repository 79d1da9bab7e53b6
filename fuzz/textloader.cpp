/*
 * Writes fuzzer bytes as a scrambled data file and loads it. It then checks that scrambling the
 * unscrambled bytes gives the stored bytes back, that loading the file gives the same text as
 * loading the plain bytes, and that no line holds a stray CR, LF or line separator.
 */
#include "content/textloader.h"
#include "content/scrambledfilestream.h"
#include "fuzzinput.h"

// A scrambled data file: the key, a separator, then the stored bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const QByteArray key = input.part().toByteArray();
    if (key.isEmpty())
        return 0; // refused when the stream opens
    const QByteArray stored = input.rest().toByteArray();
    const QString text = content::loadScrambledFile(fuzz::scratchFile(QStringLiteral("data.txt"), stored), key);

    const QByteArray plain = content::unscramble(stored, key);
    fuzz::check(content::scramble(plain, key) == stored, "scrambling the unscrambled bytes gives the file back");
    // This ties the file-reading path to the in-memory loader used by the other targets.
    fuzz::check(text == fuzz::loadedText(plain), "the scrambled file loads as its unscrambled bytes do");
    for (const QString& line : content::textLines(text)) {
        fuzz::check(!line.contains(u'\r') && !line.contains(u'\n') && !line.contains(u'\x2028'),
                    "every line break of a loaded text is CR LF");
    }
    return 0;
}
