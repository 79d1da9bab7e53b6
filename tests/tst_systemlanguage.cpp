/*
 * Checks how a locale string maps to a LanguageId and which environment variable decides the
 * default language. fromLocale takes locale names from its data rows. environmentPrecedence sets
 * LC_ALL, LC_MESSAGES and LANG on every row before asking LocaleSystemLanguage for its default. An
 * empty value is expected to count as not set.
 */
#include "platform/systemlanguage.h"

#include <QtTest>

using namespace platform;

class TestSystemLanguage : public QObject {
    Q_OBJECT

private slots:
    void fromLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("id");
        // Territory decides the script: Taiwan, Hong Kong and Macau give traditional, mainland and
        // Singapore give simplified, with or without an encoding suffix.
        QTest::newRow("Taiwan") << "zh_TW.UTF-8" << LanguageId::TraditionalChinese;
        QTest::newRow("Hong Kong") << "zh_HK.UTF-8" << LanguageId::TraditionalChinese;
        QTest::newRow("Macau") << "zh_MO" << LanguageId::TraditionalChinese;
        QTest::newRow("mainland") << "zh_CN.UTF-8" << LanguageId::SimplifiedChinese;
        QTest::newRow("Singapore") << "zh_SG.GB2312" << LanguageId::SimplifiedChinese;
        // A bare zh with no territory falls back to simplified.
        QTest::newRow("Chinese without territory") << "zh" << LanguageId::SimplifiedChinese;
        QTest::newRow("Japanese") << "ja_JP.UTF-8" << LanguageId::Japanese;
        QTest::newRow("English") << "en_GB.UTF-8" << LanguageId::English;
        // German, the C and POSIX locales and a locale with a modifier such as @euro all map to
        // English, like English itself.
        QTest::newRow("German") << "de_DE@euro" << LanguageId::English;
        QTest::newRow("C") << "C" << LanguageId::English;
        QTest::newRow("POSIX") << "POSIX" << LanguageId::English;
    }
    void fromLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, id);
        QCOMPARE(languageIdForLocale(locale), id);
    }

    void environmentPrecedence_data()
    {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<int>("id");
        // Each later row empties the variables above it, so the next one is consulted only when
        // those above it are empty.
        QTest::newRow("LC_ALL wins") << QByteArray("ja_JP") << QByteArray("zh_TW") << QByteArray("zh_CN")
                                     << LanguageId::Japanese;
        QTest::newRow("then LC_MESSAGES")
            << QByteArray() << QByteArray("zh_TW") << QByteArray("zh_CN") << LanguageId::TraditionalChinese;
        QTest::newRow("then LANG") << QByteArray() << QByteArray() << QByteArray("zh_CN")
                                   << LanguageId::SimplifiedChinese;
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << LanguageId::English;
    }
    void environmentPrecedence()
    {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(int, id);
        // All three variables are set on every row, so no value from the previous row leaks into
        // this one.
        qputenv("LC_ALL", lcAll);
        qputenv("LC_MESSAGES", lcMessages);
        qputenv("LANG", lang);
        QCOMPARE(LocaleSystemLanguage().defaultLanguageId(), id);
    }
};

QTEST_GUILESS_MAIN(TestSystemLanguage)
#include "tst_systemlanguage.moc"
