#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pack {

struct CharacterRecord;
struct HskEntry;
class CharacterWords;

/// The window in which the single-character page reads a character's details: everything after the
/// character and its separator, up to and including the CR LF that ends the words.
inline constexpr int DetailsWindow = 200;
/// The window in which it reads a character's readings: readings texts longer than this come out empty.
inline constexpr int ReadingsLimit = 28;

// The data texts of the pack, each as one text with CR LF line ends, in the layouts the pages read.

/// The character list: every character followed by one space, no line breaks.
QString characterListText(const QList<CharacterRecord>& records);
/// The pinyin table: a line " <character><main reading> " per record.
QString pinyinText(const QList<CharacterRecord>& records);
/// The sound names: a line "<character><sound name> " per record.
QString soundNameText(const QList<CharacterRecord>& records);
/// The readings of characters with several: a line "<character><reading> <reading>…", as many
/// readings as fit the readings window.
QString readingsText(const QList<CharacterRecord>& records);
/// The details: a heading line, then "<character> <radical> <strokes> <structure> <character>
/// <English> [<word> <word> … " per record, with as many words as fit the details window.
QString detailsText(const QList<CharacterRecord>& records, const CharacterWords& words);
/// The dictionary: a heading line, then `lines`.
QString dictionaryText(const QStringList& lines);
/// The HSK vocabulary: a record "<n><word>/<part of speech>/<pinyin>/<English>/<English part of
/// speech> \" per entry, numbered from 1, one per line.
QString hskText(const QList<HskEntry>& entries);
/// The writing lessons: one line of characters per lesson.
QString writingLessonsText(const QStringList& lessons);

} // namespace pack
