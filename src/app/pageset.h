#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QStackedWidget;
class QTableWidget;
class QWidget;

namespace widgets {
class PictureBox;
}

namespace app {

/// The page set `Notebook1` with the thirteen module pages, each with its stretched background
/// picture as first child, and the controls of those pages that the main window's start-up fills:
/// the three pinyin grids and the generated board of the exercise page.
class PageSet final : public QObject {
    Q_OBJECT

public:
    /// Creates `Notebook1` and its pages on `window`.
    explicit PageSet(QWidget* window);

    /// Returns the page with caption `caption` ("smxx", ...), or null.
    QWidget* page(const QString& caption) const;
    /// Makes the page with caption `caption` the visible page.
    void showPage(const QString& caption);
    /// Returns the caption of the visible page.
    QString currentPage() const;

    /// Gives the page backgrounds their start-up size: `img0` the height of its page and
    /// `width`, the others the width of `img0`.
    void sizeBackgrounds(int width);
    /// Writes the fixed tables of the initials, finals and syllable-initials grids; every "ü" is
    /// `u` (the caption of `pinyinv`).
    void writeGridTables(const QString& u);
    /// Generates the 28 word labels, 28 pinyin labels and 14 speaker pictures of the exercise page.
    void generateExerciseBoard();

private:
    QStackedWidget* m_notebook;
    QList<widgets::PictureBox*> m_backgrounds;
};

} // namespace app
