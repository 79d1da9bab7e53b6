#pragma once

#include <QString>
#include <QStringList>

namespace content {
struct DataKeys;
}

namespace pack {

/// What a data tree holds, as the pages can use it.
struct PackFigures {
    int characters = 0;         ///< in the character list
    int completeCharacters = 0; ///< with every detail, a pinyin entry and a recording
    int dictionaryEntries = 0;
    int hskWords = 0;
    int soundFiles = 0;
    int animations = 0; ///< stroke-order movies of the writing lessons
    int cardCategories = 0;
    int cards = 0;
    int lessons = 0;
    int dialogues = 0;
    int fewestDialogues = 0; ///< in the category with the fewest
    qint64 bytes = 0;        ///< size of the whole data tree
};

/// The outcome of a check: what is wrong, and the figures.
struct PackCheck {
    QStringList problems;
    PackFigures figures;
};

/// Checks the data tree under the program folder `root` the way the pages read it: every listed
/// character has its details record within the page's window, a pinyin entry and a sound name of at
/// most 8 characters with its recording; every HSK record has its five fields and no digit but its
/// number; every card has its picture; every writing-lesson character its animation, and no lesson
/// two characters of one animation name; every syllable the pages read has its recording; each of the
/// 54 lessons and every dialogue has its files, a recording for its title (lessons), every sentence and
/// every new word, and its writing animations.
PackCheck checkPack(const QString& root, const content::DataKeys& keys, int lessons = 54);

/// Returns the figures as the lines printed at the end of a build.
QStringList figureLines(const PackFigures& figures);

} // namespace pack
