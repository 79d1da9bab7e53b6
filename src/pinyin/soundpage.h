#pragma once

#include "core/programfolder.h"
#include "flashlesson.h"

#include <QList>
#include <QObject>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QWidget;

namespace platform {
class MediaPlayer;
class MessageBoxes;
} // namespace platform

namespace pinyin {

struct SoundItem;

/// The initials page and the finals page, which share one layout: a grid of items; a white panel
/// with the item written large, its character, a speaker and a mouth picture; the description; and
/// the Flash-lesson button. Choosing a cell shows its item and plays its sound; the speaker plays it
/// again, reporting a missing recording.
class SoundPage final : public QObject {
    Q_OBJECT

public:
    enum class Kind { Initials, Finals };

    /// Creates the page's controls on `page` (the grid exists already).
    SoundPage(Kind kind, QWidget* page, core::ProgramFolder folder, platform::MediaPlayer& player,
              platform::MessageBoxes& messages);

    /// Writes the grid's items by cell index (column × 15 + row), with `u` for every "ü" (the caption
    /// of the hidden label `pinyinv`), as the main window's start-up asks
    /// (design: the fixed tables of TntStringGrid1 and TntStringGrid2).
    void writeGrid(const QString& u);
    /// Returns the controls the page's Flash lesson works with.
    FlashLesson::Controls lessonControls() const;

    /// The grid's current cell changed (design: TntStringGrid1Click, TntStringGrid2Click).
    void gridClick();
    /// Gives the grid the keyboard focus, as entering the initials module does.
    void focusGrid();
    /// The speaker was clicked (design: Image5Click, TntImage15Click).
    void speakerClick();

signals:
    /// The page's Flash-lesson view is to be closed.
    void lessonViewClosed();

private:
    int currentIndex() const;
    QString soundPath(int index) const;

    Kind m_kind;
    const QList<SoundItem>& m_items;
    core::ProgramFolder m_folder;
    platform::MediaPlayer& m_player;
    platform::MessageBoxes& m_messages;
    QWidget* m_page;
    QTableWidget* m_grid = nullptr;
    QLabel* m_letter = nullptr;
    QLabel* m_character = nullptr;
    QLabel* m_picture = nullptr;
    QPlainTextEdit* m_description = nullptr;
    QPushButton* m_lessonButton = nullptr;
    QProgressBar* m_lessonProgress = nullptr;
};

} // namespace pinyin
