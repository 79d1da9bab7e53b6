/*
 * Reads the tool's input files as bytes or text. A .bz2 name is decompressed by running the bzip2
 * program, and other files are read directly. readSourceText then decodes the bytes as UTF-8 and
 * strips a module.exports template-literal wrapper.
 */
#include "sourcefiles.h"

#include "core/error.h"

#include <QFile>
#include <QProcess>

namespace pack {

QByteArray readSourceBytes(const QString& path)
{
    if (path.endsWith(u".bz2")) {
        QProcess bzip2;
        bzip2.start(QStringLiteral("bzip2"), {QStringLiteral("-dc"), path});
        // Waits with no time limit. A failed start, a crash or a nonzero exit throws, quoting
        // bzip2's error output.
        if (!bzip2.waitForFinished(-1) || bzip2.exitStatus() != QProcess::NormalExit || bzip2.exitCode() != 0)
            throw core::Error(QStringLiteral("Cannot read the source file \"%1\": bzip2 failed. %2")
                                  .arg(path, QString::fromLocal8Bit(bzip2.readAllStandardError()).trimmed()));
        return bzip2.readAllStandardOutput();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw core::Error(QStringLiteral("Cannot read the source file \"%1\". %2").arg(path, file.errorString()));
    return file.readAll();
}

QString readSourceText(const QString& path)
{
    return unwrapTemplateLiteral(QString::fromUtf8(readSourceBytes(path)));
}

QString unwrapTemplateLiteral(const QString& text)
{
    static const QString opening = QStringLiteral("module.exports = `");
    if (!text.startsWith(opening))
        return text;
    // The closing backtick is taken as the last one in the text. When there is none after the
    // opening, the text comes back whole.
    const qsizetype end = text.lastIndexOf(u'`');
    if (end < opening.size())
        return text;
    return text.mid(opening.size(), end - opening.size());
}

} // namespace pack
