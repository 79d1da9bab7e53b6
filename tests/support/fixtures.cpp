#include "fixtures.h"

#include "content/datakeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace fixtures {

QString writeFile(const QString& root, const QString& relative, const QByteArray& bytes)
{
    const QString path = root + u'/' + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

QByteArray utf16le(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

QByteArray utf16be(const QString& text)
{
    QByteArray bytes("\xFE\xFF", 2);
    for (QChar c : text)
        bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    return bytes;
}

QByteArray scrambleIndependently(const QByteArray& plain, const QByteArray& key)
{
    const bool marked = plain.startsWith(QByteArray("\xFF\xFE", 2)) || plain.startsWith(QByteArray("\xFE\xFF", 2));
    QByteArray stored;
    qsizetype start = 0;
    if (marked) {
        stored.append(char(quint8(plain[0]) + quint8(key[0])));
        stored.append(char(quint8(plain[1]) + quint8(key[1 % key.size()])));
        start = 2;
    }
    for (qsizetype j = start; j < plain.size(); ++j)
        stored.append(char((quint8(plain[j]) + quint8(key[(j - start) % key.size()])) % 256));
    return stored;
}

const QList<DataFile>& dataFiles()
{
    static const QList<DataFile> files = {
        {"data/py/py.txt", DataFile::General, QStringLiteral(" 中zhōng \r\n")},
        {"data/py/ws.txt", DataFile::General, QStringLiteral("中zhong1 \r\n")},
        {"data/py/hzjm.txt", DataFile::General, QStringLiteral("中 丨 4 独体 中 middle [中国 \r\n")},
        {"data/hsk/cs.txt", DataFile::Hsk, QStringLiteral("1爱/动/ài/love/v. \\\r\n")},
        {"data/xxnr/3500.txt", DataFile::Plain, QStringLiteral("一 中 ")},
        {"data/py/dyjm.txt", DataFile::General, QStringLiteral("中zhōng zhòng\r\n")},
        {"data/zy/dictjm.txt", DataFile::General, QStringLiteral("中国 [Zhōng guó] China\r\n")},
        {"data/picture/card_list.txt", DataFile::Plain, QStringLiteral("fruit\r\nanimal\r\n")},
        {"data/picture/fruit/fruit-list.txt", DataFile::Plain, QStringLiteral("苹果,Apple,píng guǒ\r\n")},
    };
    return files;
}

void writeDataTree(const QString& root, const content::DataKeys& keys)
{
    bool utf16 = true;
    for (const DataFile& file : dataFiles()) {
        const QString lf = QString(file.content).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QByteArray plain = utf16 ? utf16le(lf) : lf.toUtf8();
        utf16 = !utf16;
        const QByteArray stored =
            file.storage == DataFile::Plain
                ? plain
                : scrambleIndependently(plain, file.storage == DataFile::Hsk ? keys.hsk : keys.general);
        writeFile(root, QString::fromLatin1(file.path), stored);
    }
}

void copyLanguageFiles(const QString& root)
{
    const QDir source(QStringLiteral(PELORIN_SOURCE_DIR "/runtime/language"));
    QDir().mkpath(root + QStringLiteral("/language"));
    for (const QString& name : source.entryList(QDir::Files))
        QFile::copy(source.filePath(name), root + QStringLiteral("/language/") + name);
}

} // namespace fixtures
