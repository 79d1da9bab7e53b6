#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pack {

/// What a card's picture is drawn from.
struct CardArt {
    enum class Kind { Emoji, Swatch, Drawing };
    Kind kind = Kind::Emoji;
    QString value; ///< an openmoji hexcode ("1F34E"), a colour ("#e53935") or an SVG file name
};

/// A picture card: its line in the category's list and the art of its picture.
struct Card {
    QString line; ///< "<Chinese word>,<English>,<tone-marked pinyin>"
    CardArt art;
};

/// A picture-card category; card n of the list is cards[n - 1].
struct CardCategory {
    QString name;
    QList<Card> cards;
};

/// The longest text after a card line's first comma, and the longest pinyin, that the card page shows.
inline constexpr int CardTextLimit = 30;
inline constexpr int CardPinyinLimit = 20;
/// The fewest cards a category of the pack holds.
inline constexpr int CardsPerCategory = 8;

/// Returns the categories of the authored card list `text`, in their order: sections "[name]", each
/// followed by card lines "<word>,<English>,<pinyin><TAB><art>" where the art is "emoji HEXCODE",
/// "swatch #rrggbb" or "drawing FILE.svg"; blank lines and lines starting with "#" are skipped.
/// Throws core::Error naming the line for a malformed line, an unknown art kind, a card whose text
/// after the first comma is longer than CardTextLimit or whose pinyin is longer than CardPinyinLimit,
/// a category named twice and a category without cards.
QList<CardCategory> parseCardSource(const QString& text);

/// The picture-card categories of the pack, in the order the page lists them; fruit comes first
/// because the page opens on it.
const QStringList& packCardCategories();

/// Returns the problems of `categories` as the pack's card set, one line each: a first category other
/// than fruit, a category of packCardCategories() missing or one not among them, a category with fewer
/// than CardsPerCategory cards, and a pinyin syllable the card page cannot read aloud (no sound stem,
/// or not in lower case as the recordings are named). Empty when there are none.
QStringList cardSetProblems(const QList<CardCategory>& categories);

} // namespace pack
