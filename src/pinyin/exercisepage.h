#pragma once

#include "core/programfolder.h"
#include "exerciseboard.h"

#include <QObject>

class QListWidget;
class QToolButton;
class QWidget;

namespace platform {
class MessageBoxes;
}

namespace pinyin {

class PinyinSpeaker;

/// The pinyin exercise page: three tabs (contrast, discrimination, polyphonic characters), each with
/// a list of exercises; choosing one fills the board, whose speakers read its words aloud.
class ExercisePage final : public QObject {
    Q_OBJECT

public:
    /// Creates the tabs and lists on `page`; the board's controls are generated on the page at start.
    ExercisePage(QWidget* page, core::ProgramFolder folder, PinyinSpeaker& speaker, platform::MessageBoxes& messages);

    /// The module entry: loads the first contrast exercise.
    void img_pylxClick();
    /// A tab button: switches to the tab `tab` (0 to 2) and loads its first exercise.
    void tabClick(int tab);
    /// The contrast or discrimination list's selection (`TntListBox7Click`, `TntListBox9Click`).
    void exerciseListClick(int tab);
    /// The polyphonic list's selection (`TntListBox10Click`).
    void TntListBox10Click();
    /// Speaker `k` of the board (`Image7Click` to `Image21Click`).
    void speakerClick(int k);

private:
    void showTab(int tab);
    bool loadLines(const QString& relativePath);
    void show(const ExerciseBoard& board);
    int downTab() const;
    void missingFile();

    QWidget* m_page;
    core::ProgramFolder m_folder;
    PinyinSpeaker& m_speaker;
    platform::MessageBoxes& m_messages;
    QList<QToolButton*> m_tabs;
    QList<QListWidget*> m_lists;
    QListWidget* TntListBox8 = nullptr; ///< the lines of the exercise file last loaded
    ExerciseBoard m_board;
};

} // namespace pinyin
