// Loads the seven data texts of a content set the size of a full pack and prints the time beside
// the floor: merely reading the same bytes and decoding them to UTF-16, in the same run.
//
//   bench_loadtexts [megabytes=10] [runs=15]

#include "content/datakeys.h"
#include "content/datatexts.h"
#include "content/scrambledfilestream.h"
#include "content/textloader.h"
#include "core/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

struct File {
    const char* path;
    double share; // of the whole set
    bool scrambled;
    bool hsk;
};

// Shares like a full pack: the dictionary dominates.
const File files[] = {
    {"data/py/py.txt", 0.04, true, false},      {"data/py/ws.txt", 0.03, true, false},
    {"data/py/hzjm.txt", 0.20, true, false},    {"data/hsk/cs.txt", 0.05, true, true},
    {"data/xxnr/3500.txt", 0.01, false, false}, {"data/py/dyjm.txt", 0.02, true, false},
    {"data/zy/dictjm.txt", 0.65, true, false},
};

// Dictionary-like lines: Chinese, pinyin, English.
QString sampleText(qint64 bytes, QRandomGenerator& random, const QString& lineBreak)
{
    QString text;
    text.reserve(bytes / 2);
    while (text.size() * 2 < bytes) {
        for (int i = 0; i < 2; ++i)
            text += QChar(char16_t(0x4E00 + random.bounded(5000)));
        text += QStringLiteral(" [zhōng guó] China; Chinese; the Middle Kingdom") + lineBreak;
    }
    return text;
}

QByteArray utf16le(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

qint64 makeContentSet(const QString& root, qint64 total, const QString& lineBreak)
{
    QRandomGenerator random(42);
    const content::DataKeys keys = content::DataKeys::builtIn();
    qint64 written = 0;
    for (const File& file : files) {
        QByteArray bytes = utf16le(sampleText(qint64(total * file.share), random, lineBreak));
        written += bytes.size();
        if (file.scrambled)
            bytes = content::scramble(bytes, file.hsk ? keys.hsk : keys.general);
        write(root + u'/' + QString::fromLatin1(file.path), bytes);
    }
    write(root + QStringLiteral("/data/picture/card_list.txt"), "fruit\r\n");
    write(root + QStringLiteral("/data/picture/fruit/fruit-list.txt"), "x,y,z\r\n");
    return written;
}

// The floor: the same bytes read and decoded to UTF-16, nothing else.
qint64 readAndDecode(const QString& root)
{
    qint64 characters = 0;
    for (const File& file : files) {
        QFile f(root + u'/' + QString::fromLatin1(file.path));
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        const QString text = QStringDecoder(QStringDecoder::Utf16LE).decode(QByteArrayView(bytes).sliced(2));
        characters += text.size();
    }
    return characters;
}

double medianMs(QList<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

template <typename Work> double time(int runs, Work work)
{
    QList<double> samples;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        samples << timer.nsecsElapsed() / 1e6;
    }
    return medianMs(samples);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const qint64 megabytes = arguments.value(1, QStringLiteral("10")).toLongLong();
    const int runs = arguments.value(2, QStringLiteral("15")).toInt();

    std::printf("%-28s %10s %10s %10s %7s\n", "content set", "size MB", "load ms", "floor ms", "ratio");
    for (const auto& [name, lineBreak] :
         {std::pair{"CR LF line breaks", QStringLiteral("\r\n")}, std::pair{"LF line breaks", QStringLiteral("\n")}}) {
        QTemporaryDir dir;
        const qint64 size = makeContentSet(dir.path(), megabytes * 1024 * 1024, lineBreak);
        const core::ProgramFolder folder(dir.path());
        readAndDecode(dir.path()); // warm the page cache for both
        const double load = time(runs, [&] {
            content::DataTexts texts;
            texts.load(folder, content::DataKeys::builtIn());
        });
        const double floor = time(runs, [&] { readAndDecode(dir.path()); });
        std::printf("%-28s %10.1f %10.2f %10.2f %7.2f\n", name, size / 1048576.0, load, floor, load / floor);
    }
    return 0;
}
