#include "fonts.h"

#include <QFont>
#include <QStringList>

namespace app {

void installFontSubstitutions()
{
    const QStringList chinese = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")};
    for (const char* face : {"MS Song", "Ms song", "SimSun", "宋体"})
        QFont::insertSubstitutions(QString::fromUtf8(face), chinese);
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans CJK SC")};
    for (const char* face : {"MS Sans Serif", "Arial"})
        QFont::insertSubstitutions(QString::fromLatin1(face), sans);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Noto Serif CJK SC")});
}

} // namespace app
