#include "characters/picturecardpage.h"
#include "core/error.h"
#include "speech/pinyinspeaker.h"
#include "support/fakemediaplayer.h"
#include "support/fixtures.h"
#include "widgets/picturebox.h"

#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// Card n of every category reads syllable n of this list; its sound file tells which card was read.
struct Syllable {
    const char* pinyin;
    const char* stem;
};
constexpr Syllable syllables[] = {
    {"yī", "yi1"},   {"èr", "er4"}, {"sān", "san1"}, {"sì", "si4"},     {"wǔ", "wu3"},
    {"liù", "liu4"}, {"qī", "qi1"}, {"bā", "ba1"},   {"jiǔ", "jiu3"},   {"shí", "shi2"},
    {"mā", "ma1"},   {"má", "ma2"}, {"mǎ", "ma3"},   {"mà", "ma4"},     {"hǎo", "hao3"},
    {"lái", "lai2"}, {"qù", "qu4"}, {"dà", "da4"},   {"xiǎo", "xiao3"}, {"zhōng", "zhong1"},
};

// The fields the page shows for card n of `category`: number, word, English, pinyin and the width
// of the large picture (card n's picture is n pixels wide).
QString card(const QString& category, int n)
{
    return QStringLiteral("%1 卡%1 %2 %1 %3 picture %1")
        .arg(n)
        .arg(category, QString::fromUtf8(syllables[n - 1].pinyin));
}

// Strip numbers and picture widths of the eight thumbnails starting at `first`, "-" for empty ones.
QString strip(int first, int cards)
{
    QStringList thumbnails;
    for (int s = first; s < first + 8; ++s)
        thumbnails << QStringLiteral("%1:%2").arg(s).arg(s <= cards ? QString::number(s) : QStringLiteral("-"));
    return thumbnails.join(u' ');
}

// Writes the list of `category` with `cards` lines and the pictures of those cards not in `without`.
void writeCategory(const QString& root, const QString& category, int cards, const QList<int>& without = {})
{
    const QString folder = u"data/picture/" + category + u'/';
    QString list;
    for (int n = 1; n <= cards; ++n) {
        list += QStringLiteral("卡%1,%2 %1,%3\r\n").arg(n).arg(category, QString::fromUtf8(syllables[n - 1].pinyin));
        if (without.contains(n))
            continue;
        const QString picture =
            fixtures::writeFile(root, folder + QStringLiteral("%1-%2.jpg").arg(category).arg(n), {});
        QImage image(n, 4, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(picture, "JPG"));
    }
    fixtures::writeFile(root, folder + category + u"-list.txt", list.toUtf8());
}

} // namespace

class TestPictureCardPage : public QObject {
    Q_OBJECT

private slots:
    // The tests only read the cards, so they share one folder.
    void initTestCase()
    {
        m_dir.emplace();
        const QString root = m_dir->path();
        writeCategory(root, "fruit", 20);
        writeCategory(root, "animal", 20);
        writeCategory(root, "number", 8);
        writeCategory(root, "color", 5);
        writeCategory(root, "family members", 9);
        writeCategory(root, "flag", 3, {1});
        writeCategory(root, "food", 3, {2});
    }

    void init()
    {
        const QString root = m_dir->path();
        m_page = std::make_unique<QWidget>();
        m_player.close();
        m_player.calls.clear();
        m_reentered = 0;
        m_speaker = std::make_unique<speech::PinyinSpeaker>(m_player, core::ProgramFolder(root));
        m_cards = new characters::PictureCardPage(m_page.get(), core::ProgramFolder(root), *m_speaker,
                                                  [this] { ++m_reentered; });
        m_cards->fillAtStart({"fruit", "animal", "number", "color", "family members", "flag", "food", "weather"},
                             QStringList(20, QStringLiteral("苹果,Apple,píng guǒ")));
    }

    void fillAtStartShowsFruitWithoutReading_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<bool>("nextEight");
        QTest::newRow("8 cards") << 8 << false;
        QTest::newRow("9 cards") << 9 << true;
    }
    void fillAtStartShowsFruitWithoutReading()
    {
        QFETCH(int, cards);
        QFETCH(bool, nextEight);
        m_player.calls.clear();
        m_cards->fillAtStart({"fruit", "animal"}, QStringList(cards, QStringLiteral("苹果,Apple,píng guǒ")));
        QCOMPARE(button<QToolButton>("btn_small_next")->isEnabled(), nextEight);
        QVERIFY(!button<QToolButton>("btn_small_pre")->isEnabled());
        QCOMPARE(combo()->currentText(), QStringLiteral("fruit"));
        QCOMPARE(shownStrip(), strip(1, 20));
        QCOMPARE(shown(), QStringLiteral("1 苹果 Apple píng guǒ  picture 1"));
        QVERIFY(frame()->isHidden());
        QVERIFY(m_player.calls.isEmpty());
    }

    void categoryChangeShowsItsFirstCard_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("cards");
        QTest::addColumn<bool>("nextEight");
        QTest::newRow("20 cards") << "animal" << 20 << true;
        QTest::newRow("exactly 8 cards") << "number" << 8 << false;
        QTest::newRow("5 cards") << "color" << 5 << false;
        QTest::newRow("a name with a space") << "family members" << 9 << true;
    }
    void categoryChangeShowsItsFirstCard()
    {
        QFETCH(QString, category);
        QFETCH(int, cards);
        QFETCH(bool, nextEight);
        choose(category);
        QCOMPARE(shown(), card(category, 1));
        QCOMPARE(shownStrip(), strip(1, cards));
        QCOMPARE(read(), QStringList{"yi1"});
        QCOMPARE(button<QToolButton>("btn_small_next")->isEnabled(), nextEight);
        QVERIFY(!button<QToolButton>("btn_small_pre")->isEnabled());
        QVERIFY(!button<QPushButton>("btn_ktsz_pre")->isEnabled());
        QVERIFY(button<QPushButton>("btn_ktsz_next")->isEnabled());
        QVERIFY(!frame()->isHidden());
        QCOMPARE(frame()->x(), 52);
    }

    void pagingTwentyCards()
    {
        choose("animal");
        read();
        auto* next = button<QToolButton>("btn_small_next");
        auto* previous = button<QToolButton>("btn_small_pre");

        m_cards->showNextEight();
        QCOMPARE(shownStrip(), strip(9, 20));
        QCOMPARE(shown(), card("animal", 9));
        QCOMPARE(read(), QStringList{"jiu3"});
        QVERIFY(next->isEnabled() && previous->isEnabled());

        m_cards->showNextEight();
        QCOMPARE(shownStrip(), strip(17, 20));
        QCOMPARE(shown(), card("animal", 17));
        QCOMPARE(read(), QStringList{"qu4"});
        QVERIFY(!next->isEnabled() && previous->isEnabled());

        // Paging back moves the strip alone: the large card, its buttons and the sound stay.
        m_cards->showPreviousEight();
        QCOMPARE(shownStrip(), strip(9, 20));
        QVERIFY(next->isEnabled() && previous->isEnabled());
        m_cards->showPreviousEight();
        QCOMPARE(shownStrip(), strip(1, 20));
        QVERIFY(next->isEnabled() && !previous->isEnabled());
        QCOMPARE(shown(), card("animal", 17));
        QVERIFY(button<QPushButton>("btn_ktsz_next")->isEnabled());
        QVERIFY(frame()->isHidden());
        QVERIFY(read().isEmpty());
    }

    void emptyThumbnailsDoNothing()
    {
        choose("color");
        read();
        for (int k = 6; k <= 8; ++k) {
            clickThumbnail(k);
            QCOMPARE(shown(), card("color", 1));
            QCOMPARE(frame()->x(), 52);
        }
        QVERIFY(read().isEmpty());
        clickThumbnail(2);
        QCOMPARE(shown(), card("color", 2));
        QCOMPARE(frame()->x(), 112);
        QCOMPARE(read(), QStringList{"er4"});
    }

    // Steps: "next eight", "previous eight", "next", "previous", "thumbnail <k>".
    void cardButtons_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("previousEnabled");
        QTest::addColumn<bool>("nextEnabled");
        QTest::newRow("first thumbnail of page 2") << "animal" << QStringList{"next eight"} << 9 << false << true;
        QTest::newRow("then the next card") << "animal" << QStringList{"next eight", "next"} << 10 << true << true;
        QTest::newRow("thumbnail 2") << "color" << QStringList{"thumbnail 2"} << 2 << true << true;
        QTest::newRow("next card onto the last")
            << "color" << QStringList{"next", "next", "next", "next"} << 5 << true << false;
        QTest::newRow("thumbnail of the last card")
            << "color" << QStringList{"thumbnail 2", "thumbnail 5"} << 5 << true << false;
        QTest::newRow("last card as the first of its strip")
            << "family members" << QStringList{"next eight"} << 9 << false << false;
        QTest::newRow("previous card from the last")
            << "color" << QStringList{"thumbnail 2", "thumbnail 5", "previous"} << 4 << true << true;
        QTest::newRow("previous card onto the first")
            << "color" << QStringList{"next", "previous"} << 1 << false << true;
    }
    void cardButtons()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, steps);
        QFETCH(int, n);
        QFETCH(bool, previousEnabled);
        QFETCH(bool, nextEnabled);
        choose(category);
        for (const QString& step : steps)
            run(step);
        QCOMPARE(shown(), card(category, n));
        const QStringList reads = read();
        QVERIFY(!reads.isEmpty());
        QCOMPARE(reads.last(), QString::fromLatin1(syllables[n - 1].stem));
        QCOMPARE(button<QPushButton>("btn_ktsz_pre")->isEnabled(), previousEnabled);
        QCOMPARE(button<QPushButton>("btn_ktsz_next")->isEnabled(), nextEnabled);
    }

    void missingFilesThrow_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("no list file") << "weather" << QStringList{};
        QTest::newRow("no picture of card 1") << "flag" << QStringList{};
        QTest::newRow("no picture of the next card") << "food" << QStringList{"next"};
    }
    void missingFilesThrow()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, steps);
        combo()->setCurrentText(category);
        if (steps.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(core::Error, m_cards->loadCategory());
        } else {
            m_cards->loadCategory();
            read();
            QVERIFY_THROWS_EXCEPTION(core::Error, run(steps.last()));
        }
        QVERIFY(read().isEmpty());
    }

    void wordLabelEntersThePageAgain()
    {
        choose("color");
        clickThumbnail(3);
        read();
        QTest::mouseClick(m_page->findChild<QLabel*>("lbl_tpmc"), Qt::LeftButton);
        QCOMPARE(m_reentered, 1);
        QCOMPARE(shown(), card("color", 3));
        QVERIFY(read().isEmpty());
    }

    void speakerReadsTheCardAgain()
    {
        choose("color");
        clickThumbnail(3);
        read();
        m_cards->readCard();
        QCOMPARE(read(), QStringList{"san1"});
        // A mouse click on the speaker itself reads the card again, not only the page's handler.
        QTest::mouseClick(m_page->findChild<widgets::PictureBox*>("TntImage8"), Qt::LeftButton);
        QCOMPARE(read(), QStringList{"san1"});
        QCOMPARE(m_reentered, 0);
    }

private:
    template <typename Button> Button* button(const char* name)
    {
        return m_page->findChild<Button*>(QString::fromLatin1(name));
    }
    QComboBox* combo() { return m_page->findChild<QComboBox*>("cmb_lb"); }
    QFrame* frame() { return m_page->findChild<QFrame*>("sap_wk"); }
    QString label(const QString& name) { return m_page->findChild<QLabel*>(name)->text(); }

    void choose(const QString& category)
    {
        combo()->setCurrentText(category);
        QCOMPARE(combo()->currentText(), category);
        m_cards->loadCategory();
    }
    void clickThumbnail(int k)
    {
        QTest::mouseClick(m_page->findChild<QLabel*>(QStringLiteral("img_small%1").arg(k)), Qt::LeftButton);
    }
    void run(const QString& step)
    {
        if (step == u"next eight")
            m_cards->showNextEight();
        else if (step == u"previous eight")
            m_cards->showPreviousEight();
        else if (step == u"next")
            m_cards->showNextCard();
        else if (step == u"previous")
            m_cards->showPreviousCard();
        else if (step.startsWith(u"thumbnail "))
            clickThumbnail(step.mid(10).toInt());
        else
            QFAIL("unknown step");
    }

    // The card shown: number, word, English, pinyin and the width of the large picture.
    QString shown()
    {
        const QPixmap picture = m_page->findChild<QLabel*>("img_tp")->pixmap();
        return QStringList{label("lbl_js"),
                           label("lbl_tpmc"),
                           label("lbl_english"),
                           label("lbl_pinyin"),
                           "picture",
                           picture.isNull() ? QStringLiteral("-") : QString::number(picture.width())}
            .join(u' ');
    }
    QString shownStrip()
    {
        QStringList thumbnails;
        for (int k = 1; k <= 8; ++k) {
            const QPixmap picture = m_page->findChild<QLabel*>(QStringLiteral("img_small%1").arg(k))->pixmap();
            thumbnails << label(QStringLiteral("lbl_small%1").arg(k)) + u':'
                              + (picture.isNull() ? QStringLiteral("-") : QString::number(picture.width()));
        }
        return thumbnails.join(u' ');
    }
    // The sound files opened since the last call, as their stems.
    QStringList read()
    {
        QStringList stems;
        for (const QString& file : m_player.opened())
            stems << QFileInfo(file).completeBaseName();
        m_player.calls.clear();
        return stems;
    }

    std::optional<QTemporaryDir> m_dir;
    std::unique_ptr<QWidget> m_page;
    FakeMediaPlayer m_player;
    std::unique_ptr<speech::PinyinSpeaker> m_speaker;
    characters::PictureCardPage* m_cards = nullptr;
    int m_reentered = 0;
};

QTEST_MAIN(TestPictureCardPage)
#include "tst_picturecardpage.moc"
