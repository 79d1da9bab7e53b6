#include "datakeys.h"

namespace content {

namespace {
constexpr char BuiltInGeneralKey[] = "Qm7xR2v";
constexpr char BuiltInHskKey[] = "h5Kw";
} // namespace

DataKeys DataKeys::builtIn()
{
    return {QByteArray(BuiltInGeneralKey), QByteArray(BuiltInHskKey)};
}

} // namespace content
