#include "pageset.h"

#include "shell/mainwindownames.h"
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
    {names::pages::initials, names::backgrounds::initials},
    {names::pages::finals, names::backgrounds::finals},
    {names::pages::spelling, names::backgrounds::spelling},
    {names::pages::characters, names::backgrounds::characters},
    {names::pages::writing, names::backgrounds::writing},
    {names::pages::hsk, names::backgrounds::hsk},
    {names::pages::conversion, names::backgrounds::conversion},
    {names::pages::reading, names::backgrounds::reading},
    {names::pages::exercises, names::backgrounds::exercises},
    {names::pages::cards, names::backgrounds::cards},
    {names::pages::dictionary, names::backgrounds::dictionary},
    {names::pages::lessons, names::backgrounds::lessons},
    {names::pages::dialogues, names::backgrounds::dialogues},
};

QTableWidget* grid(const char* name, int columns, QWidget* page)
{
    auto* table = new QTableWidget(15, columns, page);
    table->setObjectName(QString::fromLatin1(name));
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
    m_notebook->setObjectName(QString::fromLatin1(names::pages::area));
    m_notebook->setGeometry(207, 55, 784, 596);
    for (const Page& page : pages) {
        auto* widget = new QWidget;
        widget->setObjectName(QString::fromLatin1(page.caption));
        auto* background =
            new widgets::PictureBox(QString::fromLatin1(page.background), QStringLiteral("pagebg"), widget);
        background->setGeometry(0, 0, 789, 596);
        m_backgrounds << background;
        m_notebook->addWidget(widget);
    }

    grid(names::initials::grid, 2, page(QString::fromLatin1(names::pages::initials)));
    grid(names::finals::grid, 3, page(QString::fromLatin1(names::pages::finals)));
    QWidget* spelling = page(QString::fromLatin1(names::pages::spelling));
    grid(names::spelling::grid, 2, spelling);
    auto* syllables = new QListWidget(spelling);
    syllables->setObjectName(QString::fromLatin1(names::spelling::syllables));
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
