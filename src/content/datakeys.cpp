#include "datakeys.h"

#include "core/inifile.h"

namespace content {

namespace {
constexpr char BuiltInGeneralKey[] = "Qm7xR2v";
constexpr char BuiltInHskKey[] = "h5Kw";
} // namespace

DataKeys DataKeys::builtIn()
{
    return {QByteArray(BuiltInGeneralKey), QByteArray(BuiltInHskKey)};
}

DataKeys DataKeys::fromSettings(const core::IniFile& settings)
{
    const auto read = [&](const char* key, const char* fallback) {
        return settings.read(QStringLiteral("data"), QString::fromLatin1(key), QString::fromLatin1(fallback))
            .toLatin1();
    };
    return {read("key", BuiltInGeneralKey), read("hskkey", BuiltInHskKey)};
}

} // namespace content
