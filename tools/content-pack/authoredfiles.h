#pragma once

#include "authoredcontent.h"
#include "pinyinsyllables.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace pack {

/// What the authored lessons and dialogues become in the data tree.
struct AuthoredOutput {
    struct File {
        QString path; ///< under the data folder
        QString text;
    };
    /// Who speaks a recording: the program's main voice, or the second voice that the other speaker of
    /// a conversation is given.
    enum class Voice { Main, Second };
    struct Recording {
        QString path;   ///< under the data folder
        QString spoken; ///< numbered pinyin
        Voice voice = Voice::Main;
    };
    struct Animation {
        QString character;
        QString path; ///< under the data folder
    };
    QList<File> files;
    QList<Recording> recordings;
    QList<Animation> animations;
    QStringList problems; ///< what the checks found, each naming its lesson or dialogue
    QStringList repeats;  ///< warnings, the build goes on: new words an earlier lesson already lists
    QStringList grading;  ///< per lesson, the HSK level of its new words

    /// Returns the recording list: "<path><TAB><voice><TAB><spoken>" per recording, the voice being
    /// pinyin for the main voice and pinyin-male for the second.
    QString recordingList() const;
    /// Returns the animation list: "<character> <path>" per animation.
    QString animationList() const;
};

/// What the checks and the recordings need to know of the language.
struct AuthoredContext {
    QSet<QString> spellings;            ///< plain syllables
    ReadingsOf readingsOf;              ///< tone-marked readings of a character
    QHash<QString, QString> soundNames; ///< character → recording name, for the writing lists
    QSet<QString> accepted;             ///< reviewed "<character> <syllable>" pairs
};

/// Adds lesson `number`: data/lesson/<n>/<n>.txt (title block and sentence blocks), <n>_bj.txt,
/// <n>_sc.txt (numbered word lines), <n>_sz.txt ("<character> <sound name>"), the recordings of the
/// title (<n>-0), the sentences (<n>-k) and the words (<n>-c<i>), and the writing animations. Named
/// speakers take the two voices in turn, in the order they first speak, so that two people talking are
/// heard as two; the turn starts with the voice that fits the most of the regular cast. Checks
/// the block, word and writing counts, every pinyin line against its Chinese line and the house style
/// (styleFaults), that the new words occur in the text and join their syllables as it does, and that
/// no two writing characters share an animation name.
void addLesson(AuthoredOutput& output, int number, const AuthoredText& lesson, const AuthoredContext& context);

/// Adds the dialogue `name` of `category`: data/dialog/<category>/<name>/dialog.txt and newword.txt,
/// the recordings of the sentences (<k>) and words (sc<m>, from 1), with the same checks and voices
/// and the English title equal to the name.
void addDialogue(AuthoredOutput& output, const QString& category, const QString& name, const AuthoredText& dialogue,
                 const AuthoredContext& context);

} // namespace pack
