#include "pageset.h"

#include "widgets/picturebox.h"

#include <QHeaderView>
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

} // namespace app
