#include "helpfileheader.h"

#include <QIODevice>
#include <QtEndian>

namespace platform {

namespace {

// The file header ("ITSF") and the directory header ("ITSP") of a compiled help file.
constexpr qint64 FileHeaderV2 = 0x58;
constexpr qint64 FileHeaderV3 = 0x60;
constexpr qint64 DirectoryHeader = 0x54;

template <typename T> T at(const QByteArray& bytes, qint64 offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// Whether `length` bytes from `offset` lie within `size` bytes, without overflowing.
bool inside(quint64 offset, quint64 length, quint64 size)
{
    return offset <= size && length <= size - offset;
}

} // namespace

bool isPlausibleHelpFile(QIODevice& file)
{
    const quint64 size = quint64(file.size());
    if (!file.seek(0))
        return false;
    const QByteArray header = file.read(FileHeaderV3);
    if (header.size() < FileHeaderV2 || !header.startsWith("ITSF"))
        return false;
    const quint32 version = at<quint32>(header, 4);
    const qint64 headerLength = at<quint32>(header, 8);
    if (!((version == 2 && headerLength == FileHeaderV2) || (version == 3 && headerLength == FileHeaderV3))
        || header.size() < headerLength)
        return false;
    const quint64 sectionOffset = at<quint64>(header, 0x38);
    const quint64 sectionLength = at<quint64>(header, 0x40);
    const quint64 directoryOffset = at<quint64>(header, 0x48);
    const quint64 directoryLength = at<quint64>(header, 0x50);
    const quint64 dataOffset = version == 3 ? at<quint64>(header, 0x58) : directoryOffset + directoryLength;
    if (!inside(sectionOffset, sectionLength, size) || !inside(directoryOffset, directoryLength, size)
        || dataOffset > size || directoryLength < quint64(DirectoryHeader))
        return false;

    if (!file.seek(qint64(directoryOffset)))
        return false;
    const QByteArray directory = file.read(DirectoryHeader);
    if (directory.size() < DirectoryHeader || !directory.startsWith("ITSP")
        || at<quint32>(directory, 8) != DirectoryHeader)
        return false;
    const quint64 chunkSize = at<quint32>(directory, 0x10);
    const quint64 chunks = at<quint32>(directory, 0x2C);
    return chunkSize > 0 && chunks > 0 && chunks <= (directoryLength - DirectoryHeader) / chunkSize;
}

} // namespace platform
