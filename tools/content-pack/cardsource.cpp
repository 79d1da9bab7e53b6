/*
 * Turns the authored picture-card list into categories and checks them as the pack's card set.
 * parseCardSource walks the text line by line. It opens a category at each "[name]" line and hands
 * every other non-blank, non-comment line to parseCard, which splits off the art after the tab and
 * matches it against the keyword table of artSyntaxes. A malformed line ends the parse through
 * fail, which throws core::Error with the 1-based line number and the line itself. cardSetProblems
 * then takes the parsed categories and collects set-level problems against packCardCategories
 * instead of throwing.
 */
#include "cardsource.h"

#include "core/error.h"
#include "speech/tonemarktable.h"

#include <QRegularExpression>
#include <QSet>

namespace pack {

namespace {

// Pairs an art keyword with the kind it yields and the pattern its value must match; every pattern
// is anchored with ^ and $, so a value that only contains a valid part is rejected.
struct ArtSyntax {
    QString keyword;
    CardArt::Kind kind;
    QRegularExpression value;
};

const QList<ArtSyntax>& artSyntaxes()
{
    static const QList<ArtSyntax> syntaxes{
        {QStringLiteral("emoji"), CardArt::Kind::Emoji,
         QRegularExpression(QStringLiteral("^[0-9A-F]{4,5}(-[0-9A-F]{4,5})*$"))},
        {QStringLiteral("swatch"), CardArt::Kind::Swatch, QRegularExpression(QStringLiteral("^#[0-9a-fA-F]{6}$"))},
        {QStringLiteral("drawing"), CardArt::Kind::Drawing,
         QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]+\\.svg$"))},
    };
    return syntaxes;
}

[[noreturn]] void fail(int number, const QString& line, const QString& reason)
{
    throw core::Error(QStringLiteral("Card list line %1 (\"%2\"): %3").arg(number).arg(line, reason));
}

CardArt parseArt(int number, const QString& line, const QString& text)
{
    // "emoji 1F34E" gives keyword "emoji" and value "1F34E"; section(u' ', 1) keeps everything
    // after the first space, so a trailing extra word stays in the value and fails the pattern.
    const QString keyword = text.section(u' ', 0, 0);
    const QString value = text.section(u' ', 1);
    for (const ArtSyntax& syntax : artSyntaxes()) {
        if (syntax.keyword != keyword)
            continue;
        if (!syntax.value.match(value).hasMatch())
            fail(number, line, QStringLiteral("\"%1\" is not the value of %2 art").arg(value, keyword));
        return {syntax.kind, value};
    }
    // Reached only when no keyword matched; because fail is [[noreturn]], no return statement is
    // needed after it.
    fail(number, line, QStringLiteral("unknown art kind \"%1\" (emoji, swatch or drawing)").arg(keyword));
}

Card parseCard(int number, const QString& line)
{
    // Only the first tab splits the card text from its art.
    const qsizetype tab = line.indexOf(u'\t');
    if (tab < 0)
        fail(number, line, QStringLiteral("a card line is \"word,English,pinyin<TAB>art\""));
    const QString text = line.left(tab);
    const QStringList fields = text.split(u',');
    // A field passes only when it is non-empty and has no leading, trailing or doubled whitespace,
    // so "apple,  red" fails.
    const auto plain = [](const QString& field) { return !field.isEmpty() && field == field.simplified(); };
    if (fields.size() != 3 || !std::all_of(fields.begin(), fields.end(), plain))
        fail(number, line,
             QStringLiteral("a card is \"word,English,pinyin\": three fields, no comma in the English, "
                            "single spaces"));
    // Measures the text after the first comma: "苹果,apple,píng guǒ" is 17 characters, minus the 2
    // of the word and 1 for the comma, gives 14, within the limit.
    if (text.size() - fields[0].size() - 1 > CardTextLimit)
        fail(number, line, QStringLiteral("the text after the word is longer than %1 characters").arg(CardTextLimit));
    if (fields[2].size() > CardPinyinLimit)
        fail(number, line, QStringLiteral("the pinyin is longer than %1 characters").arg(CardPinyinLimit));
    // The art is trimmed, so spaces around the tab are allowed; the card keeps only the text
    // before the tab as its line.
    return {text, parseArt(number, line, line.mid(tab + 1).trimmed())};
}

} // namespace

QList<CardCategory> parseCardSource(const QString& text)
{
    QList<CardCategory> categories;
    QSet<QString> names;
    int headerNumber = 0;
    // Runs at each new header and once more after the loop, so an empty last category is caught as
    // well; headerNumber makes the error name the header's line, not the current one.
    const auto checkLastHasCards = [&] {
        if (!categories.isEmpty() && categories.last().cards.isEmpty())
            fail(headerNumber, u'[' + categories.last().name + u']', QStringLiteral("the category has no cards"));
    };
    const QStringList lines = text.split(u'\n');
    for (int number = 1; number <= lines.size(); ++number) {
        QString line = lines[number - 1];
        if (line.endsWith(u'\r'))
            line.chop(1);
        // The comment test looks at the trimmed line, so an indented "#" line is skipped, while a
        // header must start in the first column.
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // "[fruit]" gives "fruit"; on a line not ending in ']' the last character is still
            // cut, but the endsWith test then rejects the line.
            const QString name = line.mid(1, line.size() - 2);
            if (!line.endsWith(u']') || name.isEmpty() || name != name.simplified())
                fail(number, line, QStringLiteral("a category line is \"[name]\""));
            if (names.contains(name))
                fail(number, line, QStringLiteral("the category is named twice"));
            checkLastHasCards();
            names.insert(name);
            categories << CardCategory{name, {}};
            headerNumber = number;
            continue;
        }
        if (categories.isEmpty())
            fail(number, line, QStringLiteral("the card comes before the first \"[category]\""));
        categories.last().cards << parseCard(number, line);
    }
    checkLastHasCards();
    return categories;
}

const QStringList& packCardCategories()
{
    static const QStringList names{
        QStringLiteral("fruit"),
        QStringLiteral("number"),
        QStringLiteral("flag"),
        QStringLiteral("color"),
        QStringLiteral("position"),
        QStringLiteral("weather"),
        QStringLiteral("animal"),
        QStringLiteral("vegetable"),
        QStringLiteral("transportation"),
        QStringLiteral("kitchen"),
        QStringLiteral("home"),
        QStringLiteral("clothes"),
        QStringLiteral("food"),
        QStringLiteral("bathroom"),
        QStringLiteral("zodiacs"),
        QStringLiteral("body"),
        QStringLiteral("comparison"),
        QStringLiteral("family members"),
        QStringLiteral("school supplies"),
        QStringLiteral("vocational"),
    };
    return names;
}

QStringList cardSetProblems(const QList<CardCategory>& categories)
{
    QStringList problems;
    // Empty input reports this and, after the loop, every pack category as missing.
    if (categories.isEmpty() || categories.first().name != u"fruit")
        problems << QStringLiteral("the first category is not fruit");
    // A working copy of the pack list: removeOne crosses off each name it finds, so a name it
    // cannot find is foreign, and whatever remains after the loop is missing.
    QStringList missing = packCardCategories();
    // The recordings are named in lower case: "hao3", "lv4", "zi0".
    static const QRegularExpression recordingStem(QStringLiteral("^[a-zü]+[0-4]$"));
    for (const CardCategory& category : categories) {
        if (!missing.removeOne(category.name))
            problems << QStringLiteral("\"%1\" is not a category of the pack").arg(category.name);
        if (category.cards.size() < CardsPerCategory)
            problems << QStringLiteral("%1 has %2 cards, fewer than %3")
                            .arg(category.name)
                            .arg(category.cards.size())
                            .arg(CardsPerCategory);
        for (const Card& card : category.cards)
            for (const QString& syllable : card.line.section(u',', 2).split(u' ')) {
                const std::optional<QString> stem = speech::soundStem(syllable);
                if (!stem || !recordingStem.match(*stem).hasMatch())
                    problems << QStringLiteral("%1: \"%2\" of \"%3\" cannot be read aloud")
                                    .arg(category.name, syllable, card.line);
            }
    }
    for (const QString& name : missing)
        problems << QStringLiteral("the category \"%1\" is missing").arg(name);
    return problems;
}

} // namespace pack
