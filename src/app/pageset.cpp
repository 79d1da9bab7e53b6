#include "pageset.h"

#include "widgets/mouse.h"
#include "widgets/named.h"
#include "widgets/picturebox.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableWidget>

namespace app {

namespace {

struct Page {
    const char* caption;
    const char* background;
};

// In the order of Notebook1.
constexpr Page pages[] = {
    {"smxx", "img0"}, {"ymxx", "img1"}, {"pd", "Img2"},     {"dzxx", "img4"},    {"xxhz", "img5"},
    {"hsk", "img6"},  {"pyzh", "img7"}, {"kyyd", "img8"},   {"pylx", "img9"},    {"ktsz", "Img10"},
    {"zd", "img11"},  {"kecheng", "img12"}, {"dh", "imgdh"},
};

QTableWidget* grid(const QString& name, int columns, QWidget* page)
{
    auto* table = new QTableWidget(15, columns, page);
    table->setObjectName(name);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setDefaultSectionSize(56);
    table->verticalHeader()->setDefaultSectionSize(30);
    table->setGeometry(16, 12, columns * 56 + 4, 541);
    return table;
}

void writeColumn(QTableWidget* table, int column, const QStringList& cells)
{
    for (int row = 0; row < cells.size(); ++row)
        table->setItem(row, column, new QTableWidgetItem(cells[row]));
}

} // namespace

PageSet::PageSet(QWidget* window)
    : QObject(window)
    , m_notebook(new QStackedWidget(window))
{
    m_notebook->setObjectName(QStringLiteral("Notebook1"));
    m_notebook->setGeometry(207, 55, 784, 596);
    for (const Page& page : pages) {
        auto* widget = new QWidget;
        widget->setObjectName(QString::fromLatin1(page.caption));
        auto* background = new widgets::PictureBox(QString::fromLatin1(page.background), QStringLiteral("pagebg"), widget);
        background->setGeometry(0, 0, 789, 596);
        m_backgrounds << background;
        m_notebook->addWidget(widget);
    }

    grid(QStringLiteral("TntStringGrid1"), 2, page(QStringLiteral("smxx")));
    grid(QStringLiteral("TntStringGrid2"), 3, page(QStringLiteral("ymxx")));
    QWidget* spelling = page(QStringLiteral("pd"));
    grid(QStringLiteral("TntStringGrid3"), 2, spelling);
    auto* syllables = new QListWidget(spelling);
    syllables->setObjectName(QStringLiteral("TntListBox2"));
    syllables->setGeometry(140, 12, 120, 571);

    // The design-time pictures of the exercise page whose clicks the generated speakers run.
    QWidget* exercises = page(QStringLiteral("pylx"));
    for (const char* name : {"Image7", "Image8", "Image10", "Image11", "Image12", "Image13", "Image14", "Image15",
                             "Image16", "Image17", "Image18", "Image19", "Image20", "Image21"}) {
        auto* picture = new widgets::PictureBox(QString::fromLatin1(name), QStringLiteral("speaker"), exercises);
        picture->setGeometry(0, 0, 105, 105);
        picture->hide();
    }
}

QWidget* PageSet::page(const QString& caption) const
{
    for (int i = 0; i < m_notebook->count(); ++i) {
        if (m_notebook->widget(i)->objectName() == caption)
            return m_notebook->widget(i);
    }
    return nullptr;
}

void PageSet::showPage(const QString& caption)
{
    if (QWidget* widget = page(caption))
        m_notebook->setCurrentWidget(widget);
}

QString PageSet::currentPage() const
{
    return m_notebook->currentWidget()->objectName();
}

void PageSet::sizeBackgrounds(int width)
{
    m_backgrounds.first()->setGeometry(0, 0, width, m_notebook->height());
    for (widgets::PictureBox* background : m_backgrounds.mid(1))
        background->resize(width, background->height());
}

void PageSet::writeGridTables(const QString& u)
{
    const QStringList initials = QStringLiteral("b p m f d t n l g k h j q x zh").split(u' ');
    const QStringList moreInitials = QStringLiteral("ch sh r z c s").split(u' ');
    for (const char* name : {"TntStringGrid1", "TntStringGrid3"}) {
        auto* table = m_notebook->findChild<QTableWidget*>(QString::fromLatin1(name));
        writeColumn(table, 0, initials);
        writeColumn(table, 1, moreInitials);
    }
    auto* syllableInitials = m_notebook->findChild<QTableWidget*>(QStringLiteral("TntStringGrid3"));
    for (int row = 6; row < 10; ++row)
        syllableInitials->setItem(row, 1, new QTableWidgetItem(QStringLiteral("a o e y").split(u' ')[row - 6]));

    auto* finals = m_notebook->findChild<QTableWidget*>(QStringLiteral("TntStringGrid2"));
    writeColumn(finals, 0, {QStringLiteral("a"), QStringLiteral("o"), QStringLiteral("e"), QStringLiteral("i"),
                            QStringLiteral("u"), u, QStringLiteral("ai"), QStringLiteral("ei"), QStringLiteral("ao"),
                            QStringLiteral("ou"), QStringLiteral("an"), QStringLiteral("en"), QStringLiteral("ia"),
                            QStringLiteral("ie"), QStringLiteral("in")});
    writeColumn(finals, 1, {QStringLiteral("ua"), QStringLiteral("uo"), u + u'e', u + u'n', QStringLiteral("ang"),
                            QStringLiteral("eng"), QStringLiteral("ong"), QStringLiteral("iao"), QStringLiteral("iou"),
                            QStringLiteral("ian"), QStringLiteral("ing"), QStringLiteral("uai"), QStringLiteral("uei"),
                            QStringLiteral("uan"), QStringLiteral("uen")});
    writeColumn(finals, 2, {u + QStringLiteral("an"), QStringLiteral("iang"), QStringLiteral("iong"),
                            QStringLiteral("uang"), QStringLiteral("ueng")});
}

void PageSet::generateExerciseBoard()
{
    QWidget* exercises = page(QStringLiteral("pylx"));
    constexpr int lefts[] = {155, 248, 362, 470};
    QFont word(QStringLiteral("Ms song"));
    word.setPointSize(16);
    QFont pinyin(QStringLiteral("Times New Roman"));
    pinyin.setPointSize(14);
    const auto label = [exercises](const QString& name, const QFont& font, const QColor& colour, QRect box) {
        auto* created = widgets::named<QLabel>(qPrintable(name), exercises, box);
        created->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        created->setFont(font);
        QPalette palette = created->palette();
        palette.setColor(QPalette::WindowText, colour);
        created->setPalette(palette);
        created->setCursor(Qt::PointingHandCursor);
        created->show();
    };
    for (int i = 0; i < 28; ++i) {
        const int left = lefts[i % 4];
        // 30 high rather than 21: the CJK faces here are taller than the ones the board was drawn
        // for, and 21 pixels cut the characters off; the next row starts 33 pixels below.
        label(QStringLiteral("lbl_lxhz[%1]").arg(i), word, Qt::blue, {left, 56 * (i / 4) + 93, 110, 30});
        label(QStringLiteral("lbl_lxpy[%1]").arg(i), pinyin, Qt::black, {left, 56 * (i / 4) + 70, 110, 28});
    }
    // Each speaker runs the click of a design-time picture of the page.
    constexpr const char* clickSources[] = {"Image7", "Image8", "Image10", "Image11", "Image12",
                                            "Image13", "Image14", "Image15", "Image16", "Image17",
                                            "Image18", "Image19", "Image20", "Image21"};
    for (int j = 0; j < 14; ++j) {
        auto* source = exercises->findChild<widgets::PictureBox*>(QString::fromLatin1(clickSources[j]));
        auto* speaker = new widgets::PictureBox(QStringLiteral("img_lxsound[%1]").arg(j), source->picture(), exercises);
        speaker->setStretch(false);
        speaker->setGeometry(j % 2 == 0 ? 120 : 340, 56 * (j / 2) + 75, 105, 105);
        speaker->setCursor(Qt::PointingHandCursor);
        speaker->show();
        widgets::onMouse(speaker, {.click = [source] { emit source->clicked(); }});
    }
}

} // namespace app
