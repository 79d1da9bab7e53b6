// The dictionary page on a dictionary the size of a full Chinese-English dictionary (125,000
// lines): the time from the search click to the rows shown, for a common first character with
// hundreds of lines, against the search alone.

#include "characters/dictionary.h"
#include "characters/dictionarypage.h"
#include "support/recordingmessageboxes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>

namespace {

// Lines sorted by their first character, as a dictionary lists them; 中 begins 600 of them.
QString makeDictionary()
{
    QRandomGenerator random(7);
    const QString syllables[] = {QStringLiteral("zhōng"), QStringLiteral("guó"), QStringLiteral("rén"),
                                 QStringLiteral("wén"),   QStringLiteral("xué"), QStringLiteral("shēng")};
    const QString glosses[] = {QStringLiteral("middle"),
                               QStringLiteral("country; nation"),
                               QStringLiteral("person"),
                               QStringLiteral("language; culture; writing"),
                               QStringLiteral("to study; to learn"),
                               QStringLiteral("to be born; to give birth; life; raw")};
    QStringList lines;
    lines.reserve(125000);
    const auto line = [&](QChar first) -> QString {
        const int length = 1 + int(random.bounded(3));
        QString word(first);
        QString pinyin = syllables[random.bounded(6)];
        for (int i = 1; i < length; ++i) {
            word += QChar(char16_t(0x4E00 + random.bounded(3500)));
            pinyin += u' ' + syllables[random.bounded(6)];
        }
        QString english = glosses[random.bounded(6)];
        for (int i = random.bounded(3); i > 0; --i)
            english += u"; " + glosses[random.bounded(6)];
        return word + u" [" + pinyin + u"] " + english;
    };
    for (int i = 0; i < 600; ++i)
        lines << line(QChar(u'中'));
    while (lines.size() < 125000)
        lines << line(QChar(char16_t(0x4E00 + random.bounded(0x5000))));
    std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) { return a[0] < b[0]; });
    return u"汉英词典\r\n" + lines.join(u"\r\n") + u"\r\n";
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString dictionary = makeDictionary();
    RecordingMessageBoxes boxes;
    QWidget page;
    page.resize(784, 596);
    characters::DictionaryPage dictionaryPage(&page, dictionary, boxes);
    auto* input = page.findChild<QLineEdit*>(QStringLiteral("chineseword"));
    auto* list = page.findChild<QTableWidget*>(QStringLiteral("TntListView1"));
    page.show();
    input->setText(QStringLiteral("中国"));

    QList<double> shown;
    QList<double> alone;
    QElapsedTimer timer;
    for (int run = 0; run < 21; ++run) {
        timer.start();
        dictionaryPage.findWord();
        list->repaint(); // the visible rows painted
        shown << timer.nsecsElapsed() / 1e6;
        timer.start();
        const auto rows = characters::resultRows(dictionary, input->text());
        const auto found = characters::lookUp(dictionary, input->text());
        alone << timer.nsecsElapsed() / 1e6;
    }
    std::printf("Dictionary of %lld lines (%.1f MB), search for 中国: %d rows\n", qlonglong(dictionary.count(u'\n')),
                dictionary.size() * 2 / 1048576.0, list->rowCount());
    std::printf("  click to rows shown: %.1f ms (median of 21)\n", median(shown));
    std::printf("  lookup and rows alone: %.1f ms\n", median(alone));
    return 0;
}
