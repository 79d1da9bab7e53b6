#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace content {
struct DataKeys;
}

namespace fixtures {

/// Writes `bytes` to `relative` (slashes) under `root`, creating folders; returns the full path.
QString writeFile(const QString& root, const QString& relative, const QByteArray& bytes);

/// Returns `text` as UTF-16 little-endian bytes with the mark FF FE.
QByteArray utf16le(const QString& text);
/// Returns `text` as UTF-16 big-endian bytes with the mark FE FF.
QByteArray utf16be(const QString& text);

/// Returns `plain` scrambled the way the format table describes it, written independently of the
/// program's reader: a leading UTF-16 mark keyed with K[0], K[1]; the body (or the whole 8-bit text)
/// keyed from index 0.
QByteArray scrambleIndependently(const QByteArray& plain, const QByteArray& key);

/// One file of the start-up data tree with a recognisable text (CR LF breaks).
struct DataFile {
    const char* path;
    enum { General, Hsk, Plain } storage;
    QString content;
};

/// Returns the start-up files in their load order.
const QList<DataFile>& dataFiles();

/// Writes the start-up data tree under `root`, scrambled with `keys`. Files are stored as UTF-16 and
/// UTF-8 alternately, with LF line breaks, so loading them exercises both encodings.
void writeDataTree(const QString& root, const content::DataKeys& keys);

/// Copies the program's language files into `root`/language.
void copyLanguageFiles(const QString& root);

} // namespace fixtures
