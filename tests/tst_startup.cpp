/*
 * Builds the whole main window over a temporary program folder filled with the built-in data tree
 * and language files, with fake services that record shown message boxes and player calls and
 * supply the system language. Each test first edits the folder (writes an option.ini, removes a
 * file or folder) and then constructs the window through makeForm, so start-up reads whatever the
 * folder holds. The checks cover default and read settings, how a failing step is reported and
 * which later steps are skipped, the language chosen for captions, the generated grids and
 * exercise board, and the automation switch.
 */
#include "app/automation.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "content/datakeys.h"
#include "platform/systemlanguage.h"
#include "support/fakeservices.h"
#include "support/fixtures.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.emplace();
        // Fresh fakes for every test, so recorded boxes and player calls start empty.
        m_fakes.emplace();
        fixtures::writeDataTree(m_dir->path(), content::DataKeys::builtIn());
        fixtures::copyLanguageFiles(m_dir->path());
    }

    void withoutSettingsFileTheDefaultsApply()
    {
        auto form = makeForm();
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("yy"))->text(), QStringLiteral("3"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("lbl_ver"))->text(), QStringLiteral("4.42"));
        QVERIFY(m_fakes->messages.shown.isEmpty());
        QCOMPARE(form->dataTexts().dictionaryText, fixtures::dataFiles()[6].content);
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("option.ini")))); // reading writes nothing
    }

    void settingsAreRead()
    {
        // The file is named Option.INI, with a capitalised section and CRLF line ends, and both
        // values must still be read.
        fixtures::writeFile(m_dir->path(), QStringLiteral("Option.INI"),
                            "[Language]\r\nlanguage=2\r\n[Version]\r\nversion=4.50\r\n");
        auto form = makeForm();
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("yy"))->text(), QStringLiteral("2"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("lbl_ver"))->text(), QStringLiteral("4.50"));
    }

    void missingDataFileIsReportedAndTheWindowStillOpens()
    {
        const QString path = m_dir->filePath(QStringLiteral("data/py/py.txt"));
        // Removing one data file must give exactly one box, captioned Pelorin, with the path in
        // native separators.
        QFile::remove(path);
        auto form = makeForm();
        QCOMPARE(m_fakes->messages.shown.size(), 1);
        QCOMPARE(m_fakes->messages.shown[0].caption, QStringLiteral("Pelorin"));
        QCOMPARE(
            m_fakes->messages.shown[0].text,
            QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(QDir::toNativeSeparators(path)));
        // The sound names and dictionary stay empty after the failure, while the version label
        // keeps its default 4.42.
        QVERIFY(form->dataTexts().soundNames.isEmpty());
        QVERIFY(form->dataTexts().dictionaryText.isEmpty());
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("lbl_ver"))->text(), QStringLiteral("4.42"));
    }

    void startupLanguage_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("beginner");
        QTest::addColumn<int>("combo");
        QTest::addColumn<QString>("yy");
        // system sets the fake's language id; in the rows with setting 0 the result follows it,
        // 1028 giving combo index 2 and 1041 giving English at index 0. yy shows the setting as
        // stored, 7 included.
        QTest::newRow("no settings file: English") << QByteArray() << 2052 << "Beginner" << 0 << "3";
        QTest::newRow("Simplified") << QByteArray("[language]\nlanguage=2\n") << 1033 << "初级" << 1 << "2";
        QTest::newRow("Japanese") << QByteArray("[language]\nlanguage=1\n") << 1033 << "初級" << 3 << "1";
        QTest::newRow("automatic on a Taiwanese system")
            << QByteArray("[language]\nlanguage=0\n") << 1028 << "初級" << 2 << "0";
        QTest::newRow("automatic on a Japanese system gives English")
            << QByteArray("[language]\nlanguage=0\n") << 1041 << "Beginner" << 0 << "0";
        QTest::newRow("another number keeps the design captions")
            << QByteArray("[language]\nlanguage=7\n") << 1033 << "初级" << 0 << "7";
    }
    void startupLanguage()
    {
        QFETCH(QByteArray, options);
        QFETCH(int, system);
        QFETCH(QString, beginner);
        QFETCH(int, combo);
        QFETCH(QString, yy);
        // The first row leaves the folder with no option.ini at all.
        if (!options.isEmpty())
            fixtures::writeFile(m_dir->path(), "option.ini", options);
        m_fakes->language.id = system;
        auto form = makeForm();
        QVERIFY(m_fakes->messages.shown.isEmpty());
        QCOMPARE(form->findChild<QLabel*>("lbl_cj")->text(), beginner);
        QCOMPARE(form->findChild<QComboBox*>("ComboBox1")->currentIndex(), combo);
        QCOMPARE(form->findChild<QLineEdit*>("yy")->text(), yy);
        // The options dialog's TntLabel4 shares the initials page's name: the files must not set it.
        QCOMPARE(form->findChild<QLabel*>("TntLabel4")->text(), QStringLiteral("b"));
    }

    void failuresEndTheSequence_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QString>("remove");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("gridsWritten");
        // A language value that is no number and a missing language folder stop start-up before
        // the grids are written; a missing data file comes later, when the initials grid is
        // already filled.
        QTest::newRow("language value that is no number") << QByteArray("[language]\nlanguage=abc\n") << ""
                                                          << "'abc' is not a valid integer value" << false;
        QTest::newRow("missing language folder") << QByteArray() << "language"
                                                 << "System Error.  Code: 2." << false;
        QTest::newRow("missing data file") << QByteArray() << "data/py/py.txt"
                                           << "Cannot open file" << true;
    }
    void failuresEndTheSequence()
    {
        QFETCH(QByteArray, options);
        QFETCH(QString, remove);
        QFETCH(QString, message);
        QFETCH(bool, gridsWritten);
        if (!options.isEmpty())
            fixtures::writeFile(m_dir->path(), "option.ini", options);
        if (!remove.isEmpty()) {
            // The entry may be a folder or a file, and QVERIFY makes sure it was really removed.
            QFileInfo target(m_dir->filePath(remove));
            QVERIFY(target.isDir() ? QDir(target.filePath()).removeRecursively() : QFile::remove(target.filePath()));
        }
        auto form = makeForm();
        QCOMPARE(m_fakes->messages.shown.size(), 1);
        QVERIFY2(m_fakes->messages.shown[0].text.startsWith(message), qPrintable(m_fakes->messages.shown[0].text));
        auto* initials = form->findChild<QTableWidget*>("TntStringGrid1");
        // A filled first cell shows that start-up wrote the grids before the failure.
        QCOMPARE(initials->item(0, 0) != nullptr, gridsWritten);
        QVERIFY(form->dataTexts().characterPinyin.isEmpty());
        QVERIFY(!form->findChild<QLabel*>("lbl_lxhz[0]")); // the exercise board is not generated
    }

    void startUpErrorAnsweredAfterTheSplashHasGone()
    {
        // The splash deletes itself after its one-second fade while the box waits; the start-up
        // used to raise it afterwards and crashed.
        fixtures::writeFile(m_dir->path(), "option.ini", "[language]\nlanguage=x\n");
        // The fake box answers after 1.5 s, longer than the splash's one-second fade.
        m_fakes->messages.answerAfterMs = 1500;
        // Opened through app::openMainWindow; the window must be visible once the single box has
        // been answered.
        const auto form = app::openMainWindow(core::ProgramFolder(m_dir->path()), services());
        QCOMPARE(m_fakes->messages.shown.size(), 1);
        QVERIFY(form->isVisible());
    }

    void fixedTablesAndExerciseBoard()
    {
        auto form = makeForm();
        auto* finals = form->findChild<QTableWidget*>("TntStringGrid2");
        QCOMPARE(finals->item(5, 0)->text(), QStringLiteral("ü"));
        QCOMPARE(finals->item(3, 1)->text(), QStringLiteral("ün"));
        QCOMPARE(finals->item(0, 2)->text(), QStringLiteral("üan"));
        QCOMPARE(finals->item(4, 2)->text(), QStringLiteral("ueng"));
        auto* syllableInitials = form->findChild<QTableWidget*>("TntStringGrid3");
        QCOMPARE(syllableInitials->item(9, 1)->text(), QStringLiteral("y"));
        QCOMPARE(form->findChild<QLabel*>("lbl_lxhz[5]")->geometry(), QRect(248, 149, 110, 30));
        QCOMPARE(form->findChild<QLabel*>("lbl_lxpy[27]")->geometry(), QRect(470, 406, 110, 28));
        QCOMPARE(form->findChild<QWidget*>("img_lxsound[3]")->geometry(), QRect(340, 131, 105, 105));
        // The generated speakers read the exercise's words aloud.
        fixtures::writeFile(m_dir->path(), "data/exercise/an-an.txt", "班长bān zhǎng\n单干dān gàn\n安然ān rán\n");
        // The exercise file is written after the window exists, and choosing the img_pylx entry
        // brings up the exercise board whose speakers then read the words.
        form->navigation().entryClick(QStringLiteral("img_pylx"));
        // Earlier calls are dropped so opened() holds only what the speaker click opens.
        m_fakes->player.calls.clear();
        QTest::mouseClick(form->findChild<QWidget*>("img_lxsound[1]"), Qt::LeftButton);
        QCOMPARE(m_fakes->player.opened(),
                 QStringList{core::ProgramFolder(m_dir->path()).path(QStringLiteral("data\\mp3\\an1.mp3"))});
    }

    void automationExposesObjectNames_data()
    {
        QTest::addColumn<QByteArray>("automation");
        QTest::addColumn<QString>("description");
        QTest::newRow("on") << QByteArray("1") << "yy";
        QTest::newRow("off") << QByteArray("0") << "";
    }
    void automationExposesObjectNames()
    {
        QFETCH(QByteArray, automation);
        QFETCH(QString, description);
        // The variable is set while the window and the later-names hook are made, then unset so
        // other tests do not see it.
        qputenv("PELORIN_AUTOMATION", automation);
        auto form = makeForm();
        // The hook lives until the end of the test; with automation on, a control's object name
        // becomes its accessible description, and with it off the description stays empty.
        const std::unique_ptr<QObject> laterNames(app::exposeLaterObjectNames(*qApp));
        qunsetenv("PELORIN_AUTOMATION");
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("yy"))->accessibleDescription(), description);
        // A control made after its window (a generated line, an animation view, a pop-up) too.
        QLabel later;
        later.setObjectName(QStringLiteral("yy"));
        // A label made after the window, also named yy, must get the same description once
        // polished.
        later.ensurePolished();
        QCOMPARE(later.accessibleDescription(), description);
    }

private:
    app::Services services() { return m_fakes->services(); }
    // Builds the window directly over the temporary folder with the fakes' services; the returned
    // pointer deletes it at the end of the test.
    std::unique_ptr<app::MainWindow> makeForm()
    {
        return std::make_unique<app::MainWindow>(core::ProgramFolder(m_dir->path()), services());
    }

    std::optional<QTemporaryDir> m_dir;
    std::optional<FakeServices> m_fakes;
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
