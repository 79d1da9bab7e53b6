#include "language/languagefile.h"
#include "fuzzinput.h"

// A language file: the name of a control, a separator, then the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const QString name = QString::fromUtf8(input.part());
    language::LanguageFile(fuzz::loadedText(input.rest())).caption(name);
    return 0;
}
