#include "app/tform1.h"
#include "content/datakeys.h"
#include "platform/cueplayer.h"
#include "platform/systemlanguage.h"
#include "support/fakemediaplayer.h"
#include "support/fixtures.h"
#include "support/recordingmessageboxes.h"

#include <QtTest>
#include <QLabel>
#include <QLineEdit>

namespace {

class NoCues final : public platform::CuePlayer {
public:
    void playCue(const QString&) override {}
};

class FixedLanguage final : public platform::SystemLanguage {
public:
    int defaultLanguageId() const override { return platform::LanguageId::English; }
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.emplace();
        m_boxes.shown.clear();
        fixtures::writeDataTree(m_dir->path(), content::DataKeys::builtIn());
        fixtures::copyLanguageFiles(m_dir->path());
    }

    void withoutSettingsFileTheDefaultsApply()
    {
        auto form = makeForm();
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("yy"))->text(), QStringLiteral("3"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("lbl_ver"))->text(), QStringLiteral("4.42"));
        QVERIFY(m_boxes.shown.isEmpty());
        QCOMPARE(form->dataTexts().txt_dictjm, fixtures::dataFiles()[6].content);
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("option.ini")))); // reading writes nothing
    }

    void settingsAreRead()
    {
        fixtures::writeFile(m_dir->path(), QStringLiteral("Option.INI"),
                            "[Language]\r\nlanguage=2\r\n[Version]\r\nversion=4.50\r\n");
        auto form = makeForm();
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("yy"))->text(), QStringLiteral("2"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("lbl_ver"))->text(), QStringLiteral("4.50"));
    }

    void missingDataFileIsReportedAndTheWindowStillOpens()
    {
        const QString path = m_dir->filePath(QStringLiteral("data/py/py.txt"));
        QFile::remove(path);
        auto form = makeForm();
        QCOMPARE(m_boxes.shown.size(), 1);
        QCOMPARE(m_boxes.shown[0].caption, QStringLiteral("Pelorin"));
        QCOMPARE(m_boxes.shown[0].text,
                 QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(QDir::toNativeSeparators(path)));
        QVERIFY(form->dataTexts().txt_ws.isEmpty());
        QVERIFY(form->dataTexts().txt_dictjm.isEmpty());
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("lbl_ver"))->text(), QStringLiteral("4.42"));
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
        qputenv("PELORIN_AUTOMATION", automation);
        auto form = makeForm();
        qunsetenv("PELORIN_AUTOMATION");
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("yy"))->accessibleDescription(), description);
    }

private:
    std::unique_ptr<app::TForm1> makeForm()
    {
        return std::make_unique<app::TForm1>(core::ProgramFolder(m_dir->path()),
                                             app::Services{m_boxes, m_player, m_cues, m_language});
    }

    std::optional<QTemporaryDir> m_dir;
    RecordingMessageBoxes m_boxes;
    FakeMediaPlayer m_player;
    NoCues m_cues;
    FixedLanguage m_language;
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
