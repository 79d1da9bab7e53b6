// Converts generated Chinese text of 1 MB and 10 MB to pinyin against a table the size of a full
// pack (about 20,000 characters) and prints MB/s of the indexed conversion beside the literal
// per-character search of the whole table (run on 100 KB), checking that both give the same text.

#include "pinyin/pinyintable.h"
#include "support/literalconversion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>

namespace {

const char* const syllables[] = {"zhōng", "guó",   "rén", "de",    "shì", "bù",   "le", "wǒ",  "zài", "yǒu",
                                 "xíng",  "cháng", "xué", "shēng", "huó", "dōng", "xī", "nán", "běi", "jiā"};

// " 字pīnyīn \r\n" for 20,000 characters, in a layout like the real table's.
QString makeTable(QList<QChar>& characters)
{
    QString table = QStringLiteral("汉字拼音表\r\n");
    QRandomGenerator random(1);
    for (int i = 0; i < 20000; ++i) {
        const QChar character(char16_t(0x4E00 + i));
        characters << character;
        table += u' ' + QString(character) + QString::fromUtf8(syllables[random.bounded(20)]) + QStringLiteral(" \r\n");
    }
    return table;
}

// Text whose character frequencies fall off like real Chinese text, with punctuation and lines.
QString makeText(const QList<QChar>& characters, qsizetype bytes)
{
    QRandomGenerator random(2);
    QString text;
    text.reserve(bytes / 2);
    while (text.size() * 2 < bytes) {
        const double u = random.generateDouble();
        text += characters[qsizetype(std::pow(u, 3.0) * (characters.size() - 1))];
        const int r = random.bounded(40);
        if (r == 0)
            text += QStringLiteral("，");
        else if (r == 1)
            text += QStringLiteral("。\r\n");
    }
    return text;
}

double megabytesPerSecond(qsizetype characters, qint64 nanoseconds)
{
    return characters * 2 / 1048576.0 / (nanoseconds / 1e9);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QList<QChar> characters;
    const QString tableText = makeTable(characters);
    QElapsedTimer timer;
    timer.start();
    const pinyin::PinyinTable table(tableText);
    std::printf("table: %lld characters, %.1f KB, indexed in %.2f ms\n", qlonglong(characters.size()),
                tableText.size() * 2 / 1024.0, timer.nsecsElapsed() / 1e6);

    // A fresh output costs the system's first touch of every page; a reused one shows the
    // conversion alone.
    std::printf("%-36s %10s %10s\n", "conversion (pure pinyin)", "MB", "MB/s");
    for (const qsizetype megabytes : {1, 10}) {
        const QString text = makeText(characters, megabytes * 1048576);
        QString out;
        timer.restart();
        table.convert(text, true, out);
        std::printf("%-36s %10lld %10.1f\n", "indexed, into a fresh string", qlonglong(megabytes),
                    megabytesPerSecond(text.size(), timer.nsecsElapsed()));
        out.resize(0); // keeps its capacity
        timer.restart();
        table.convert(text, true, out);
        std::printf("%-36s %10lld %10.1f\n", "indexed, into a reused string", qlonglong(megabytes),
                    megabytesPerSecond(text.size(), timer.nsecsElapsed()));
    }

    const QString sample = makeText(characters, 100 * 1024);
    timer.restart();
    const QString literal = convertLiterally(tableText, sample, true);
    const qint64 literalNs = timer.nsecsElapsed();
    QString indexed;
    table.convert(sample, true, indexed);
    std::printf("%-36s %10.1f %10.3f\n", "literal search (100 KB)", 0.1, megabytesPerSecond(sample.size(), literalNs));
    std::printf("output identical to the literal search: %s\n", indexed == literal ? "yes" : "NO");
    return indexed == literal ? 0 : 1;
}
