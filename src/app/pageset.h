#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QStackedWidget;
class QWidget;

namespace widgets {
class PictureBox;
}

namespace app {

/// The page set `Notebook1` with the thirteen module pages, each with its stretched background
/// picture as first child, and the three pinyin grids and the syllable list, which the sound and
/// spelling pages take over.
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

private:
    QStackedWidget* m_notebook;
    QList<widgets::PictureBox*> m_backgrounds;
};

} // namespace app
