#pragma once

#include "hskvocabulary.h"

#include <QString>

#include <functional>

namespace content {
struct DataTexts;
}

namespace characters {

/// What the single-character page shows for a position of the character list.
struct CharacterDetails {
    QString character; ///< the character, large
    QString pinyin;    ///< its main reading, above it
    QString readings;  ///< all its readings (the main one when it has one)
    QString radical;
    QString strokes;
    QString structure;
    QString english;
    QString words;     ///< words formed with it
    QString soundName; ///< the stem of its recording in data\mp3
};

/// Returns what the page shows for `position` of `texts.txt_3500` (character k stands at 2k − 1;
/// a position below 1 shows the first character). Each field is cut from its text as the records
/// lay it out; a character without a record gets the fields the search happens to find.
CharacterDetails characterDetails(const content::DataTexts& texts, int position);

/// Draws an integer uniformly from 0 to `highest` inclusive.
using Draw = std::function<int(int highest)>;
/// Draws from the application's random generator.
int drawRandom(int highest);

/// The stepping rule of the character list: positions 1, 3, … up to the last character's.
class CharacterSteps {
public:
    /// Steps through `list`, each character followed by one separator; trailing line breaks are not
    /// characters.
    explicit CharacterSteps(const QString& list);

    /// Returns the position of the last character (6999 for 3500 characters).
    int last() const { return m_last; }
    /// Returns the position after `position`: two further in order, beyond the end the last
    /// character; at random a character drawn from all but the last (`draw` is asked again while it
    /// gives an odd number).
    int next(int position, bool random, const Draw& draw = drawRandom) const;
    /// Returns the position before `position`: two back in order; at random a position drawn from
    /// −1 (the first character) to the third-last character's.
    int previous(int position, bool random, const Draw& draw = drawRandom) const;
    /// Returns whether the next button stays enabled after a step to `position`.
    bool nextEnabledAt(int position) const { return position < m_last - 1; }
    /// Returns whether the previous button stays enabled after a step back to `position`.
    static bool previousEnabledAt(int position) { return position > 2; }

    /// Returns the bookmark value that stores `position`: the next step in order shows it again.
    static int bookmarkOf(int position) { return position - 2; }
    /// Returns the position a stored bookmark value starts the next step from. A value that is not
    /// a character's position minus two (0 when none was saved) starts before the first character;
    /// a value beyond the list starts at its last character, one below it before the first.
    int positionOfBookmark(int value) const;

private:
    int evenDraw(const Draw& draw) const;

    int m_last = 1;
};

/// The stepping rule of the HSK page over words 1 to `count`; the page starts at 0, before word 1.
class HskSteps {
public:
    /// What a step gives.
    struct Step {
        int position; ///< the word to show
        bool atEnd;   ///< in order at the end already: the word stays, the button stepped with is disabled
    };

    /// Steps through words 1 to `count`.
    explicit HskSteps(int count = HskWordCount)
        : m_count(count)
    {
    }

    /// Returns the step by `delta` (+1 next, −1 previous) from `position`: in order one word on, or
    /// the same word at the end it steps towards (word 1 or `count`); at random a word drawn from all
    /// (`draw` is asked once), never at an end.
    Step step(int position, int delta, bool random, const Draw& draw = drawRandom) const;

private:
    int m_count;
};

} // namespace characters
