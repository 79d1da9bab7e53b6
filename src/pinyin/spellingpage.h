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

    /// The grid's current cell changed: lists the row's syllables.
    void TntStringGrid3Click();
    /// The selected syllable changed: shows and plays it.
    void TntListBox2Click();

private:
    core::ProgramFolder m_folder;
    platform::MediaPlayer& m_player;
    QTableWidget* m_grid = nullptr;
    QListWidget* m_syllables = nullptr;
    QLabel* TntLabel20 = nullptr;
    QLabel* lbl_pddz = nullptr;
};

} // namespace pinyin
