#include "pinyin/conversionpage.h"
#include "support/fixtures.h"
#include "support/recordingfiledialogs.h"
#include "support/recordingmessageboxes.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

Q_DECLARE_METATYPE(language::Operation)

class TestConversionPage : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_page = std::make_unique<QWidget>();
        m_boxes.shown.clear();
        m_dialogs.openAnswer.reset();
        m_dialogs.saveAnswer.reset();
        m_conversion = new pinyin::ConversionPage(m_page.get(), m_table, m_boxes, m_dialogs);
    }

    void convertsInBothModes_data()
    {
        QTest::addColumn<bool>("sideBySide");
        QTest::addColumn<QString>("result");
        QTest::newRow("pure pinyin") << false << "zhōng guó \n!";
        QTest::newRow("side by side") << true << "中zhōng 国guó \n!";
    }
    void convertsInBothModes()
    {
        QFETCH(bool, sideBySide);
        QFETCH(QString, result);
        source()->setPlainText("中国\n!");
        m_page->findChild<QRadioButton*>("radio_pyzh2")->setChecked(sideBySide);
        QSignalSpy ended(m_conversion, &pinyin::ConversionPage::conversionEnded);
        m_conversion->convert();
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(this->result()->toPlainText(), result);
        QVERIFY(m_page->findChild<QPushButton*>("button_pyzh1")->isVisibleTo(m_page.get()));
        QVERIFY(!m_page->findChild<QPushButton*>("button_pyzh5")->isVisibleTo(m_page.get()));
        QVERIFY(!m_page->findChild<QProgressBar*>("TntProgressBar1")->isVisibleTo(m_page.get()));
    }

    void cancelKeepsTheConvertedBeginning()
    {
        source()->setPlainText(QString(100000, u'中'));
        QSignalSpy ended(m_conversion, &pinyin::ConversionPage::conversionEnded);
        m_conversion->convert(); // the first slice runs at once
        QVERIFY(m_conversion->isConverting());
        QVERIFY(m_page->findChild<QPushButton*>("button_pyzh5")->isVisibleTo(m_page.get()));
        m_conversion->cancel();
        QTRY_COMPARE(ended.count(), 1);
        const QString converted = result()->toPlainText();
        QVERIFY(!converted.isEmpty());
        QVERIFY(converted.size() < 100000 * 6);
        QVERIFY(converted.startsWith(u"zhōng zhōng "));
    }

    void longTextShowsProgressAndKeepsTheLoopRunning()
    {
        source()->setPlainText(QString(200000, u'国'));
        QSignalSpy ended(m_conversion, &pinyin::ConversionPage::conversionEnded);
        int turns = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ++turns; });
        ticker.start(0);
        m_conversion->convert();
        QVERIFY(m_page->findChild<QProgressBar*>("TntProgressBar1")->isVisibleTo(m_page.get()));
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY(turns > 1); // other events ran between the slices
        QCOMPARE(result()->toPlainText().size(), 200000 * 4);
    }

    void openAndSave()
    {
        QTemporaryDir dir;
        m_dialogs.openAnswer = fixtures::writeFile(dir.path(), "in.txt", fixtures::utf16be("中\n国"));
        m_conversion->openSource();
        QCOMPARE(source()->toPlainText(), QStringLiteral("中\n国"));

        result()->setPlainText("zhōng\nguó");
        m_dialogs.saveAnswer = dir.filePath("out");
        m_conversion->saveResult();
        QFile saved(dir.filePath("out"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("zh\xC5\x8Dng\r\ngu\xC3\xB3"));
        QVERIFY(m_boxes.shown.isEmpty());
    }

    void openAndSaveFailures()
    {
        QTemporaryDir dir;
        source()->setPlainText("keep");
        m_dialogs.openAnswer = dir.filePath("none.txt");
        m_conversion->openSource();
        QCOMPARE(source()->toPlainText(), QStringLiteral("keep"));
        m_dialogs.saveAnswer = dir.filePath("no/such/folder/out.txt");
        m_conversion->saveResult();
        QCOMPARE(m_boxes.shown.size(), 2);
        QCOMPARE(m_boxes.shown[0].text, "Can not open " + dir.filePath("none.txt") + " file!");
        QCOMPARE(m_boxes.shown[1].text, "Can not save " + dir.filePath("no/such/folder/out.txt") + " file!");
    }

    void cancelledDialogsDoNothing()
    {
        m_conversion->openSource();
        m_conversion->saveResult();
        QVERIFY(m_boxes.shown.isEmpty());
    }

    // The captions of the pinyin-only choice differ in width between the languages.
    void pinyinOnlyFollowsTheLanguage_data()
    {
        QTest::addColumn<language::Operation>("language");
        QTest::addColumn<int>("left");
        QTest::newRow("English") << language::Operation::English << 2;
        QTest::newRow("Simplified Chinese") << language::Operation::SimplifiedChinese << 24;
        QTest::newRow("Traditional Chinese") << language::Operation::TraditionalChinese << 24;
        QTest::newRow("Japanese keeps it") << language::Operation::Japanese << 11;
        QTest::newRow("None keeps it") << language::Operation::None << 11;
    }
    void pinyinOnlyFollowsTheLanguage()
    {
        QFETCH(language::Operation, language);
        QFETCH(int, left);
        auto* pinyinOnly = m_page->findChild<QRadioButton*>("radio_pyzh1");
        pinyinOnly->move(11, pinyinOnly->y()); // where no language puts it
        const int top = pinyinOnly->y();
        m_conversion->adaptToLanguage(language);
        QCOMPARE(pinyinOnly->pos(), QPoint(left, top));
    }

private:
    QPlainTextEdit* source() { return m_page->findChild<QPlainTextEdit*>("TntMemo9"); }
    QPlainTextEdit* result() { return m_page->findChild<QPlainTextEdit*>("TntMemo10"); }

    QString m_table = QStringLiteral("表\r\n 中zhōng \r\n 国guó \r\n");
    std::unique_ptr<QWidget> m_page;
    pinyin::ConversionPage* m_conversion = nullptr;
    RecordingMessageBoxes m_boxes;
    RecordingFileDialogs m_dialogs;
};

QTEST_MAIN(TestConversionPage)
#include "tst_conversionpage.moc"
