#include "characters/characterpage.h"
#include "content/datatexts.h"
#include "core/error.h"
#include "support/fakemediaplayer.h"
#include "support/fixtures.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {

// Four characters at positions 1, 3, 5 and 7; 长 has several readings.
content::DataTexts texts()
{
    content::DataTexts t;
    t.commonCharacters = QStringLiteral("一 长 好 人 ");
    t.characterPinyin = QStringLiteral(" 一yī \r\n 长cháng \r\n 好hǎo \r\n 人rén \r\n");
    t.soundNames = QStringLiteral("一yi1 \r\n长chang2 \r\n好hao3 \r\n人ren2 \r\n");
    t.characterDetails = QStringLiteral("汉字 部首 笔画 结构 英语 [组词\r\n"
                                        "一 一 1 独体 一 one [一般 一半 \r\n"
                                        "长 长 4 独体 长 long; grow [长城 长大 \r\n"
                                        "好 女 6 左右 好 good [好人 好看 \r\n"
                                        "人 人 2 独体 人 person [人口 人民 \r\n");
    t.characterReadings = QStringLiteral("长cháng zhǎng\r\n");
    return t;
}

} // namespace

class TestCharacterPage : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.emplace();
        m_page = std::make_unique<QWidget>();
        m_player.close();
        m_player.calls.clear();
        m_player.missing.clear();
        m_study = new characters::CharacterPage(m_page.get(), m_texts, core::ProgramFolder(m_dir->path()), m_player);
    }

    void aStepFillsEveryField()
    {
        m_study->showNext();
        QCOMPARE(label("lbl_hz"), QStringLiteral("长"));
        QCOMPARE(label("lbl_py"), QStringLiteral("cháng"));
        QCOMPARE((QStringList{field("xx_py"), field("xx_bs"), field("xx_bh"), field("xx_jg"), field("xx_yy")}),
                 (QStringList{"cháng zhǎng", "长", "4", "独体", "长 long; grow"}));
        QCOMPARE(m_page->findChild<QPlainTextEdit*>("xx_zc")->toPlainText(), QStringLiteral("长城 长大 "));
    }

    void stepsReadTheirCharacter_data()
    {
        QTest::addColumn<QString>("moves"); // n: next, p: previous
        QTest::addColumn<bool>("readAloud");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("played");
        QTest::newRow("next") << "nn" << true << QStringList{} << "好" << QStringList{"chang2", "hao3"};
        QTest::newRow("previous") << "nnp" << true << QStringList{} << "长" << QStringList{"chang2", "hao3", "chang2"};
        QTest::newRow("a missing recording is skipped silently")
            << "nn" << true << QStringList{"chang2"} << "好" << QStringList{"hao3"};
        QTest::newRow("read-aloud unticked") << "nnp" << false << QStringList{} << "长" << QStringList{};
    }
    void stepsReadTheirCharacter()
    {
        QFETCH(QString, moves);
        QFETCH(bool, readAloud);
        QFETCH(QStringList, missing);
        QFETCH(QString, shown);
        QFETCH(QStringList, played);
        for (const QString& stem : missing)
            m_player.missing << sound(stem);
        m_page->findChild<QCheckBox*>("check_dzxx2")->setChecked(readAloud);
        step(moves);
        QCOMPARE(label("lbl_hz"), shown);
        QCOMPARE(m_player.opened(), sounds(played));
        if (!readAloud)
            QVERIFY(m_player.calls.isEmpty());
    }

    void buttonsAtTheEnds_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("previousEnabled");
        QTest::addColumn<bool>("nextEnabled");
        QTest::newRow("at start") << ""
                                  << "一" << false << true;
        QTest::newRow("in the middle") << "nn"
                                       << "好" << true << true;
        QTest::newRow("the last character") << "nnn"
                                            << "人" << true << false;
        QTest::newRow("next past the last shows the last") << "nnnn"
                                                           << "人" << true << false;
        QTest::newRow("back from the last") << "nnnp"
                                            << "好" << true << true;
        QTest::newRow("back at the first") << "nnnppp"
                                           << "一" << false << true;
        QTest::newRow("next after the first") << "nnnpppn"
                                              << "长" << true << true;
    }
    void buttonsAtTheEnds()
    {
        QFETCH(QString, moves);
        QFETCH(QString, shown);
        QFETCH(bool, previousEnabled);
        QFETCH(bool, nextEnabled);
        step(moves);
        QCOMPARE(label("lbl_hz"), shown);
        QCOMPARE(button("dzxx_pre")->isEnabled(), previousEnabled);
        QCOMPARE(button("dzxx_next")->isEnabled(), nextEnabled);
    }

    void buttonsStep()
    {
        button("dzxx_next")->click();
        button("dzxx_next")->click();
        button("dzxx_pre")->click();
        QCOMPARE(m_study->position(), 3);
        QCOMPARE(label("lbl_hz"), QStringLiteral("长"));
    }

    void showPinyinHidesOnlyTheLabel()
    {
        auto* tick = m_page->findChild<QCheckBox*>("check_dzxx1");
        auto* pinyin = m_page->findChild<QLabel*>("lbl_py");
        tick->setChecked(false);
        m_study->updatePinyinVisibility();
        QVERIFY(pinyin->isHidden());
        m_study->showNext();
        QVERIFY(pinyin->isHidden()); // a step keeps the choice
        QCOMPARE(field("xx_py"), QStringLiteral("cháng zhǎng"));
        QCOMPARE(pinyin->text(), QStringLiteral("cháng"));
        tick->setChecked(true);
        m_study->updatePinyinVisibility();
        QVERIFY(pinyin->isVisibleTo(m_page.get()));
    }

    void bookmarkRoundTrip()
    {
        step("nn");
        m_study->saveBookmark();
        QFile ini(m_dir->filePath("option.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLatin1(ini.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
                 (QStringList{"[dzxx]", "wz=3"}));

        // A new session on the same folder reopens the saved character.
        QWidget page;
        characters::CharacterPage reopened(&page, m_texts, core::ProgramFolder(m_dir->path()), m_player);
        reopened.openBookmark();
        QCOMPARE(reopened.position(), 5);
        QCOMPARE(page.findChild<QLabel*>("lbl_hz")->text(), QStringLiteral("好"));
    }

    void openingTheBookmark_data()
    {
        QTest::addColumn<QString>("ini"); // empty: no option.ini
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("nextEnabled");
        QTest::newRow("never saved: the first character") << ""
                                                          << "一" << true;
        QTest::newRow("another section only") << "[main]\r\nwz=3\r\n"
                                              << "一" << true;
        QTest::newRow("saved at the first character") << "[dzxx]\r\nwz=-1\r\n"
                                                      << "一" << true;
        QTest::newRow("saved at the last character") << "[dzxx]\r\nwz=5\r\n"
                                                     << "人" << false;
        QTest::newRow("past the list: the last character") << "[dzxx]\r\nwz=99\r\n"
                                                           << "人" << false;
        // The ends of int overflowed the steps and saved a new bad bookmark.
        QTest::newRow("largest int: the last character") << "[dzxx]\r\nwz=2147483647\r\n"
                                                         << "人" << false;
        QTest::newRow("smallest int: the first character") << "[dzxx]\r\nwz=-2147483648\r\n"
                                                           << "一" << true;
    }
    void openingTheBookmark()
    {
        QFETCH(QString, ini);
        QFETCH(QString, shown);
        QFETCH(bool, nextEnabled);
        if (!ini.isEmpty())
            fixtures::writeFile(m_dir->path(), "option.ini", ini.toLatin1());
        step("n"); // the bookmark does not depend on what was shown
        m_study->openBookmark();
        QCOMPARE(label("lbl_hz"), shown);
        QCOMPARE(button("dzxx_next")->isEnabled(), nextEnabled);
        QVERIFY(button("dzxx_pre")->isEnabled());
    }

    void bookmarkThatIsNoNumber_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("a fraction") << "3.5";
    }
    void bookmarkThatIsNoNumber()
    {
        QFETCH(QString, value);
        fixtures::writeFile(m_dir->path(), "option.ini", QString(u"[dzxx]\r\nwz=" + value + u"\r\n").toLatin1());
        step("n");
        QVERIFY_THROWS_EXCEPTION(core::Error, m_study->openBookmark());
        QCOMPARE(m_study->position(), 3);
        QCOMPARE(label("lbl_hz"), QStringLiteral("长"));
    }

    void bookmarkThatCannotBeWritten()
    {
        QVERIFY(QDir(m_dir->path()).mkdir("option.ini")); // a folder in the file's place
        QVERIFY_THROWS_EXCEPTION(core::Error, m_study->saveBookmark());
    }

    void automaticStudyStopsAtTheLastCharacter()
    {
        auto* timer = m_study->findChild<QTimer*>("Timer4");
        auto* manual = m_page->findChild<QRadioButton*>("radio_dzxx3");
        auto* automatic = m_page->findChild<QRadioButton*>("radio_dzxx4");
        QVERIFY(!timer->isActive());
        automatic->click();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 2000);
        tick(timer);
        tick(timer);
        QCOMPARE(label("lbl_hz"), QStringLiteral("好"));
        QVERIFY(timer->isActive());
        QVERIFY(!manual->isChecked());
        tick(timer);
        QCOMPARE(label("lbl_hz"), QStringLiteral("人"));
        QVERIFY(!timer->isActive());
        QVERIFY(manual->isChecked());
        QCOMPARE(m_player.opened(), sounds({"chang2", "hao3", "ren2"}));

        automatic->click();
        QVERIFY(timer->isActive());
        manual->click();
        QVERIFY(!timer->isActive());
    }

    void randomStepsStayInTheList()
    {
        const QStringList list{"一", "长", "好", "人"};
        const QStringList stems{"yi1", "chang2", "hao3", "ren2"};
        m_page->findChild<QRadioButton*>("radio_dzxx2")->setChecked(true);
        for (int i = 0; i < 40; ++i) {
            m_player.calls.clear();
            if (i % 3 == 2) {
                m_study->showPrevious();
                QCOMPARE(button("dzxx_pre")->isEnabled(), m_study->position() > 2);
            } else {
                m_study->showNext();
                QVERIFY(button("dzxx_next")->isEnabled()); // a random next step never reaches the last
            }
            const qsizetype k = list.indexOf(label("lbl_hz"));
            QVERIFY2(k >= 0, qPrintable(label("lbl_hz")));
            QCOMPARE(m_player.opened(), sounds({stems[k]}));
        }
    }

private:
    // One timeout of the step timer, as its two seconds would give.
    static void tick(QTimer* timer) { QVERIFY(QMetaObject::invokeMethod(timer, "timeout")); }
    void step(const QString& moves)
    {
        for (QChar move : moves)
            move == u'n' ? m_study->showNext() : m_study->showPrevious();
    }
    QString label(const char* name) { return m_page->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    QString field(const char* name) { return m_page->findChild<QLineEdit*>(QString::fromLatin1(name))->text(); }
    QPushButton* button(const char* name) { return m_page->findChild<QPushButton*>(QString::fromLatin1(name)); }
    QString sound(const QString& stem)
    {
        return core::ProgramFolder(m_dir->path()).path(QString(u"data\\mp3\\" + stem + u".mp3"));
    }
    QStringList sounds(const QStringList& stems)
    {
        QStringList files;
        for (const QString& stem : stems)
            files << sound(stem);
        return files;
    }

    const content::DataTexts m_texts = texts();
    std::optional<QTemporaryDir> m_dir;
    std::unique_ptr<QWidget> m_page;
    FakeMediaPlayer m_player;
    characters::CharacterPage* m_study = nullptr;
};

QTEST_MAIN(TestCharacterPage)
#include "tst_characterpage.moc"
