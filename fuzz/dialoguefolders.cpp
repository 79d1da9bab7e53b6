#include "lessons/dialoguefolders.h"
#include "fuzzinput.h"

// Dialogue folder names, one a line, as the file system gives them (UTF-8).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QStringList names = QString::fromUtf8(QByteArrayView(data, qsizetype(size))).split(u'\n');
    lessons::sortByCharacterCodes(names);
    return 0;
}
