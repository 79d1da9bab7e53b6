#include "systemlanguage.h"

#include <QByteArray>

namespace platform {

int languageIdForLocale(const QString& localeName)
{
    // "language[_territory][.codeset][@modifier]"; a Hant modifier also marks Traditional Chinese.
    const QString name = localeName.trimmed();
    const QString base = name.section(u'.', 0, 0).section(u'@', 0, 0);
    const QString language = base.section(u'_', 0, 0).toLower();
    const QString territory = base.section(u'_', 1, 1).toUpper();
    if (language == u"zh") {
        const bool traditional = territory == u"TW" || territory == u"HK" || territory == u"MO"
                                 || name.contains(u"hant", Qt::CaseInsensitive);
        return traditional ? LanguageId::TraditionalChinese : LanguageId::SimplifiedChinese;
    }
    if (language == u"ja")
        return LanguageId::Japanese;
    return LanguageId::English;
}

int LocaleSystemLanguage::defaultLanguageId() const
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return languageIdForLocale(QString::fromLocal8Bit(value));
    }
    return LanguageId::English;
}

} // namespace platform
