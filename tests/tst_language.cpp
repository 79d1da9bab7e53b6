/*
 * Checks the language module: LanguageFile caption lookup in raw text and loading by name, and
 * that the shipped language files translate every English caption. It also checks how a stored
 * code and a system number choose the startup language and combo entry, and that each combo
 * entry's code survives a round trip. Separate checks cover the options dialog's language name and
 * title and the quit question.
 */
#include "core/error.h"
#include "core/programfolder.h"
#include "language/languagechoice.h"
#include "language/languagefile.h"
#include "support/fixtures.h"

#include <QtTest>

using namespace language;
// Registering Operation lets it serve as a QTest data column.
Q_DECLARE_METATYPE(language::Operation)

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void caption_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("caption");
        // A key is matched as "name.Caption =" with exactly one space before the equals sign. The
        // caption is the rest of the line up to the break, and spaces after the equals sign are
        // kept.
        QTest::newRow("no space after =") << "lbl_hint.Caption =Hello\r\n"
                                          << "lbl_hint" << QVariant("Hello");
        QTest::newRow("a space stays") << "lbl_hint.Caption = Hello \r\n"
                                       << "lbl_hint" << QVariant(" Hello ");
        QTest::newRow("empty") << "lbl_hint.Caption =\r\nx"
                               << "lbl_hint" << QVariant("");
        // The first occurrence wins, and section headers between the two occurrences do not
        // matter.
        QTest::newRow("first of two wins") << "TntLabel4.Caption =A\r\n[x]\r\nTntLabel4.Caption =B\r\n"
                                           << "TntLabel4" << QVariant("A");
        // The key may sit anywhere in a line, even after a semicolon.
        QTest::newRow("anywhere in a line") << "; note TntLabel4.Caption =C\r\n"
                                            << "TntLabel4" << QVariant("C");
        QTest::newRow("last line without a break") << "a\r\nlbl_cj.Caption =Beginner"
                                                   << "lbl_cj" << QVariant("Beginner");
        QTest::newRow("no space before = does not match") << "lbl_cj.Caption=X\r\n"
                                                          << "lbl_cj" << QVariant();
        QTest::newRow("case matters") << "lbl_cj.caption =X\r\n"
                                      << "lbl_cj" << QVariant();
        QTest::newRow("missing") << "lbl_zj.Caption =X\r\n"
                                 << "lbl_cj" << QVariant();
        // Only the first " =" splits the line, so "x = y" survives whole.
        QTest::newRow("equals inside the caption") << "a.Caption =x = y\r\n"
                                                   << "a" << QVariant("x = y");
    }
    void caption()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QVariant, caption);
        const std::optional<QString> found = LanguageFile(text).caption(name);
        // An invalid QVariant in the data means no caption may be found at all, which is distinct
        // from an empty one.
        QCOMPARE(found.has_value(), caption.isValid());
        if (found)
            QCOMPARE(*found, caption.toString());
    }

    void loadsByNameWithoutRegardToCase()
    {
        QTemporaryDir dir;
        // The file is stored as language/english.ini in UTF-16LE, and loading "English" must find
        // it despite the case difference.
        fixtures::writeFile(dir.path(), "language/english.ini", fixtures::utf16le("lbl_cj.Caption =Beginner\n"));
        const LanguageFile file = LanguageFile::load(core::ProgramFolder(dir.path()), "English");
        QCOMPARE(file.caption("lbl_cj").value_or(QString()), QStringLiteral("Beginner"));
        // A language without a file raises core::Error rather than returning an empty
        // LanguageFile.
        QVERIFY_THROWS_EXCEPTION(core::Error, LanguageFile::load(core::ProgramFolder(dir.path()), "Japanese"));
    }

    void everyLanguageFileHasEveryCaption()
    {
        // Each English caption key is translated in the other three files.
        const QDir folder(QStringLiteral(PELORIN_SOURCE_DIR "/runtime/language"));
        const auto keys = [&](const QString& name) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                qFatal("missing %s", qPrintable(name));
            QStringList found;
            for (const QByteArray& line : file.readAll().split('\n')) {
                const qsizetype at = line.indexOf(".Caption =");
                // at > 0 skips a line that starts with ".Caption =" and so has no name.
                if (at > 0)
                    found << QString::fromUtf8(line.left(at)).trimmed();
            }
            return found;
        };
        const QStringList english = keys("english.ini");
        // Guards against a parse that finds no keys, which would let the loop below pass without
        // checking anything.
        QVERIFY(english.size() > 20);
        for (const char* other : {"Simplified Chinese.ini", "Traditional Chinese.ini", "Japanese.ini"}) {
            const QStringList translated = keys(QString::fromLatin1(other));
            for (const QString& key : english)
                QVERIFY2(translated.contains(key), qPrintable(QString(key + u" in " + QString::fromLatin1(other))));
        }
    }

    void startupChoice_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("system");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("combo");
        // Code "0" follows the system number: the Taiwan row gives Traditional at combo 2, the PRC
        // row gives Simplified at 1, and any other number, Japan included, gives English at 0.
        // Codes 1 to 4 ignore the system number. Any other number gives None with combo 0.
        QTest::newRow("automatic, Taiwan") << "0" << 1028 << Operation::TraditionalChinese << 2;
        QTest::newRow("automatic, PRC") << "0" << 2052 << Operation::SimplifiedChinese << 1;
        QTest::newRow("automatic, Japan gives English") << "0" << 1041 << Operation::English << 0;
        QTest::newRow("Japanese") << "1" << 1033 << Operation::Japanese << 3;
        QTest::newRow("Simplified") << "2" << 1033 << Operation::SimplifiedChinese << 1;
        QTest::newRow("English") << "3" << 2052 << Operation::English << 0;
        QTest::newRow("Traditional") << "4" << 1033 << Operation::TraditionalChinese << 2;
        QTest::newRow("another number") << "7" << 2052 << Operation::None << 0;
    }
    void startupChoice()
    {
        QFETCH(QString, code);
        QFETCH(int, system);
        QFETCH(Operation, operation);
        QFETCH(int, combo);
        const StartupChoice choice = language::startupChoice(code, system);
        QCOMPARE(choice.operation, operation);
        QCOMPARE(choice.comboIndex, combo);
    }

    void codeThatIsNoNumberIsAnError()
    {
        try {
            language::startupChoice("abc", 1033);
            QFAIL("no error");
        } catch (const core::Error& error) {
            // The error text quotes the code exactly as it was given.
            QCOMPARE(error.text(), QStringLiteral("'abc' is not a valid integer value"));
        }
    }

    // An entry of the language box stores a code that, whatever the system language, opens the box
    // on that entry again with the same language; that language has its file.
    void comboChoiceRoundTrip_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("English") << 0;
        QTest::newRow("简体中文") << 1;
        QTest::newRow("繁體中文") << 2;
        QTest::newRow("日本語") << 3;
    }
    void comboChoiceRoundTrip()
    {
        QFETCH(int, index);
        const ComboChoice choice = comboChoice(index);
        // The same four system numbers used elsewhere. An entry whose stored code was "0" would
        // fail here, since that code reaches combo 2 only on the Taiwan row.
        for (const int system : {1028, 2052, 1041, 1033}) {
            const StartupChoice start = language::startupChoice(choice.code, system);
            QCOMPARE(start.comboIndex, index);
            QCOMPARE(start.operation, choice.operation);
        }
        // The operation must also name a file that exists among the shipped language files.
        QVERIFY(QFile::exists(QStringLiteral(PELORIN_SOURCE_DIR "/runtime/language/") + fileNameOf(choice.operation)
                              + u".ini"));
    }

    void dialogLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        // The name and the title are chosen separately. Automatic on the Japan row gives the
        // Japanese name but the 设置 title, while code 1 gives Japanese with "Option". Unlike
        // startupChoice, automatic on the Japan row here gives Japanese rather than English.
        QTest::newRow("automatic, Taiwan") << 0 << 1028 << "Traditional Chinese"
                                           << "設置";
        QTest::newRow("automatic, PRC") << 0 << 2052 << "Simplified Chinese"
                                        << "设置";
        QTest::newRow("automatic, Japan") << 0 << 1041 << "Japanese"
                                          << "设置";
        QTest::newRow("automatic, other") << 0 << 1033 << "English"
                                          << "Option";
        QTest::newRow("Japanese") << 1 << 2052 << "Japanese"
                                  << "Option";
        QTest::newRow("Simplified") << 2 << 1033 << "Simplified Chinese"
                                    << "设置";
        QTest::newRow("English") << 3 << 1028 << "English"
                                 << "Option";
        QTest::newRow("Traditional") << 4 << 1033 << "Traditional Chinese"
                                     << "設置";
        // A code outside 0..4 yields empty strings for both the name and the title.
        QTest::newRow("another number") << 9 << 1033 << ""
                                        << "";
    }
    void dialogLanguage()
    {
        QFETCH(int, code);
        QFETCH(int, system);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QCOMPARE(dialogLanguageName(code, system), name);
        QCOMPARE(optionsTitle(code, system), title);
    }

    void quitQuestionFollowsTheSystemLanguage()
    {
        // The question depends only on the system number, and the Japan row gets the English text.
        QCOMPARE(quitQuestion(1028), QStringLiteral("你确信要退出吗??"));
        QCOMPARE(quitQuestion(2052), QStringLiteral("你确信要退出吗?"));
        QCOMPARE(quitQuestion(1041), QStringLiteral("Are you sure you want to quit?"));
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
