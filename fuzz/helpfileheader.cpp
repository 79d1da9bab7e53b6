#include "platform/helpfileheader.h"

#include <QBuffer>

#include <cstdint>

// The bytes of a compiled help file, checked before chmlib may open it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    platform::isPlausibleHelpFile(file);
    return 0;
}
