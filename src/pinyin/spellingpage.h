#pragma once

#include "core/programfolder.h"

#include <QObject>

class QLabel;
class QListWidget;
class QTableWidget;
class QWidget;

namespace platform {
class MediaPlayer;
}

namespace pinyin {

/// The spelling page: choosing an initial (or a bare vowel) in the grid lists its syllables;
/// choosing a syllable shows it with its character and plays it, falling back to other tones when
/// its recording is missing.
class SpellingPage final : public QObject {
    Q_OBJECT

public:
    /// Creates the page's controls on `page` (the grid and the syllable list exist already).
    SpellingPage(QWidget* page, core::ProgramFolder folder, platform::MediaPlayer& player);

    /// Writes the grid's keys (see spellingGridKeys()), as the main window's start-up asks
    /// (design: the fixed table of TntStringGrid3).
    void writeGrid();
    /// Selects the first syllable of the list without playing it, as start-up does.
    void selectFirstSyllable();

    /// The grid's current cell changed: lists the row's syllables (design: TntStringGrid3Click).
    void listSyllables();
    /// The selected syllable changed: shows and plays it (design: TntListBox2Click).
    void playSyllable();

private:
    core::ProgramFolder m_folder;
    platform::MediaPlayer& m_player;
    QTableWidget* m_grid = nullptr;
    QListWidget* m_syllables = nullptr;
    QLabel* m_syllable = nullptr;  ///< the syllable written large (design: TntLabel20)
    QLabel* m_character = nullptr; ///< its character (design: lbl_pddz)
};

} // namespace pinyin
