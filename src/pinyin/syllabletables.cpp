#include "syllabletables.h"

#include "core/textpos.h"
#include "soundtables.h"

namespace pinyin {

QStringList spellingGridKeys()
{
    QStringList keys;
    for (const SoundItem& initial : initials())
        keys << QString::fromUtf16(initial.text);
    // The syllables that begin with no initial, by the vowel or the y their rows are kept under.
    keys << QStringLiteral("a") << QStringLiteral("o") << QStringLiteral("e") << QStringLiteral("y");
    return keys;
}

QStringList syllablesOfRow(const QString& key)
{
    const QString& lists = syllableLists();
    const int at = core::find(QString(key + u'@'), lists);
    if (at == 0)
        return {};
    const int start = at + int(key.size()) + 1;
    const int length = core::find(u"@", QStringView(lists).sliced(start - 1)) - 1;
    QString row = core::take(lists, start, length < 0 ? lists.size() : length);
    row.remove(u'\r').remove(u'\n');
    return row.split(u' ', Qt::SkipEmptyParts);
}

std::optional<SyllableSound> syllableSound(const QString& syllable)
{
    const QString& table = syllableCharTable();
    const int at = core::find(QString(u' ' + syllable), table);
    if (at == 0)
        return std::nullopt;
    SyllableSound sound;
    sound.character = core::take(table, at + syllable.size() + 1, 1);
    const QString tone = core::take(table, at + syllable.size() + 2, 1);
    if (syllable == u"nü")
        sound.stems << QStringLiteral("nv3");
    else if (syllable == u"lü")
        sound.stems << QStringLiteral("lv3");
    else if (syllable == u"lüe")
        sound.stems << QStringLiteral("lue4");
    else
        sound.stems << syllable + tone;
    for (const char* fallback : {"0", "2", "3", "4"})
        sound.stems << syllable + QLatin1String(fallback);
    return sound;
}

} // namespace pinyin
