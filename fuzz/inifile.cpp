#include "core/inifile.h"
#include "fuzzinput.h"

// A settings file: a section, a key and a value, each ended by a separator, then the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const QString section = QString::fromUtf8(input.part());
    const QString key = QString::fromUtf8(input.part());
    const QString value = QString::fromUtf8(input.part());
    const core::IniFile settings(fuzz::scratchFile(QStringLiteral("option.ini"), input.rest()));
    settings.read(section, key, QString());
    settings.write(section, key, value);
    settings.read(section, key, QString());
    settings.deleteSection(section);
    return 0;
}
