#include "inifile.h"

#include "codepage.h"
#include "error.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <optional>

namespace core {

namespace {

struct Lines {
    QStringList lines;
    QString lineBreak = QStringLiteral("\r\n");
};

Lines readLines(const QString& path)
{
    Lines result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QString text = decodeCodePage(file.readAll());
    if (!text.contains(u"\r\n") && text.contains(u'\n'))
        result.lineBreak = QStringLiteral("\n");
    result.lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    if (!result.lines.isEmpty() && result.lines.last().isEmpty())
        result.lines.removeLast(); // the break after the last line
    return result;
}

// The section name of a "[name]" line.
std::optional<QString> sectionName(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

// The key of a "key=value" line.
std::optional<QString> keyName(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    return line.left(equals).trimmed();
}

QString unquoted(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a section's lines lie: the header line and the line after its last non-empty line.
struct SectionSpan {
    qsizetype header = -1;
    qsizetype end = -1;
};

SectionSpan findSection(const QStringList& lines, const QString& section)
{
    SectionSpan span;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (span.header < 0) {
            if (name && sameName(*name, section))
                span = {i, i + 1};
            continue;
        }
        if (name)
            break;
        if (!lines[i].trimmed().isEmpty())
            span.end = i + 1;
    }
    return span;
}

std::optional<qsizetype> findKey(const QStringList& lines, SectionSpan span, const QString& key)
{
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        const auto name = keyName(lines[i]);
        if (name && sameName(*name, key))
            return i;
    }
    return std::nullopt;
}

// Replaces the file at `path` with `file`'s lines. Throws core::Error when it cannot be written.
void save(const QString& path, const Lines& file)
{
    const QString text = file.lines.isEmpty() ? QString() : file.lines.join(file.lineBreak) + file.lineBreak;
    QSaveFile out(path);
    const bool written = out.open(QIODevice::WriteOnly) && out.write(encodeCodePage(text)) >= 0 && out.commit();
    if (!written) {
        throw Error(
            QStringLiteral("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(path), out.errorString()));
    }
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

QString IniFile::read(const QString& section, const QString& key, const QString& fallback) const
{
    const QStringList lines = readLines(m_path).lines;
    const SectionSpan span = findSection(lines, section);
    if (span.header < 0)
        return fallback;
    const auto at = findKey(lines, span, key);
    if (!at)
        return fallback;
    return unquoted(lines[*at].mid(lines[*at].indexOf(u'=') + 1));
}

void IniFile::write(const QString& section, const QString& key, const QString& value) const
{
    Lines file = readLines(m_path);
    QStringList& lines = file.lines;
    const SectionSpan span = findSection(lines, section);
    if (span.header < 0) {
        lines << u'[' + section + u']' << key + u'=' + value;
    } else if (const auto at = findKey(lines, span, key)) {
        lines[*at] = lines[*at].left(lines[*at].indexOf(u'=') + 1) + value;
    } else {
        lines.insert(span.end, key + u'=' + value);
    }
    save(m_path, file);
}

void IniFile::deleteSection(const QString& section) const
{
    Lines file = readLines(m_path);
    bool inSection = false;
    const qsizetype before = file.lines.size();
    file.lines.removeIf([&](const QString& line) {
        if (const auto name = sectionName(line))
            inSection = sameName(*name, section);
        return inSection;
    });
    if (file.lines.size() != before)
        save(m_path, file);
}

} // namespace core
