#include "dictionarypage.h"

#include "dictionary.h"
#include "platform/messageboxes.h"
#include "platform/pictures.h"
#include "widgets/named.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

namespace characters {

using widgets::captioned;
using widgets::named;

namespace {

enum Column { Number, Word, Pinyin, Meaning };

// The background of the first, third, … row: the light grey of an inactive window border.
const QColor oddRowColour(0xE4, 0xE8, 0xEE);

} // namespace

DictionaryPage::DictionaryPage(QWidget* page, const QString& txt_dictjm, platform::MessageBoxes& messages)
    : QObject(page)
    , m_txt_dictjm(txt_dictjm)
    , m_messages(messages)
{
    auto* frame = named<QFrame>("Shape3", page, {16, 44, 529, 396});
    frame->setStyleSheet(QStringLiteral("#Shape3 { background: white; border: 1px solid #C9C2B2; border-radius: 8px; }"));

    QFont title(QStringLiteral("Times New Roman"));
    title.setPixelSize(26);
    title.setBold(true);
    // The silver title lies under the dark one, a little offset: a shadow.
    auto* shadow = captioned<QLabel>("TntLabel2", QStringLiteral("Chinese - English"), page, {32, 8, 400, 34});
    shadow->setFont(title);
    shadow->setStyleSheet(QStringLiteral("color: silver;"));
    auto* upper = captioned<QLabel>("TntLabel6", QStringLiteral("Chinese - English"), page, {30, 6, 400, 34});
    upper->setFont(title);
    upper->setStyleSheet(QStringLiteral("color: #1F3A5F;"));

    captioned<QLabel>("dic_1", QStringLiteral("请输入要查询的中文字或词："), page, {32, 52, 400, 20});
    chineseword = named<QLineEdit>("chineseword", page, {32, 72, 300, 32});
    QFont input(QStringLiteral("MS Song"));
    input.setPixelSize(21);
    chineseword->setFont(input);
    auto* search = named<QToolButton>("search", page, {338, 72, 36, 32});
    search->setIcon(platform::pictures::render(QStringLiteral("search"), {24, 24}, page->devicePixelRatioF()));
    search->setIconSize({24, 24});
    search->setCursor(Qt::PointingHandCursor);
    connect(search, &QToolButton::clicked, this, &DictionaryPage::searchClick);
    connect(chineseword, &QLineEdit::returnPressed, this, &DictionaryPage::searchClick);

    captioned<QLabel>("dic_2", QStringLiteral("拼音"), page, {32, 112, 60, 24});
    TntEdit3 = named<QLineEdit>("TntEdit3", page, {96, 110, 200, 28});
    QFont pinyin(QStringLiteral("Times New Roman"));
    pinyin.setPixelSize(18);
    TntEdit3->setFont(pinyin);
    captioned<QLabel>("dic_3", QStringLiteral("英文"), page, {308, 112, 60, 24});
    TntMemo5 = named<QPlainTextEdit>("TntMemo5", page, {372, 110, 389, 28});
    QFont english = TntMemo5->font();
    english.setPixelSize(15);
    TntMemo5->setFont(english);
    TntMemo5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // one line high: arrows would hide the text

    TntListView1 = named<QTableWidget>("TntListView1", page, {30, 144, 499, 296});
    TntListView1->setColumnCount(4);
    TntListView1->setHorizontalHeaderLabels(
        {QStringLiteral("NO."), QStringLiteral("Word"), QStringLiteral("Pinyin"), QStringLiteral("Meaning")});
    TntListView1->verticalHeader()->hide();
    TntListView1->setShowGrid(true);
    TntListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    TntListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    TntListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TntListView1->setWordWrap(false);
    QFont rows(QStringLiteral("MS Song"));
    rows.setPixelSize(18);
    TntListView1->setFont(rows);
    TntListView1->verticalHeader()->setDefaultSectionSize(26);
    QHeaderView* header = TntListView1->horizontalHeader();
    const int widths[] = {39, 80, 110, 290};
    for (int column = 0; column < 4; ++column)
        header->resizeSection(column, widths[column]);
    header->setStretchLastSection(true);
    connect(TntListView1, &QTableWidget::itemSelectionChanged, this, &DictionaryPage::TntListView1SelectItem);
    connect(TntListView1, &QTableWidget::cellClicked, this, &DictionaryPage::TntListView1SelectItem);
}

void DictionaryPage::searchClick()
{
    const QString w = chineseword->text();
    if (w.isEmpty()) {
        m_messages.showMessage(QStringLiteral("Please input a Chinese word."), platform::MessageBoxes::Icon::Information);
        return;
    }
    const QSignalBlocker quiet(TntListView1); // emptying the list selects nothing to copy
    TntListView1->clearContents();
    TntListView1->setRowCount(0);

    const std::optional<DictionaryEntry> found = lookUp(m_txt_dictjm, w);
    TntEdit3->setText(found ? found->pinyin : QString());
    TntMemo5->setPlainText(found ? found->english : QString());

    const QList<DictionaryEntry> entries = resultRows(m_txt_dictjm, w);
    TntListView1->setUpdatesEnabled(false);
    TntListView1->setRowCount(int(entries.size()));
    for (int row = 0; row < entries.size(); ++row) {
        const DictionaryEntry& entry = entries[row];
        const QString cells[] = {QString::number(row + 1), entry.word, entry.pinyin, entry.english};
        for (int column = Number; column <= Meaning; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (row % 2 == 0)
                item->setBackground(oddRowColour);
            TntListView1->setItem(row, column, item);
        }
    }
    TntListView1->setUpdatesEnabled(true);
}

void DictionaryPage::TntListView1SelectItem()
{
    const QList<QTableWidgetItem*> selected = TntListView1->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = selected.first()->row();
    chineseword->setText(TntListView1->item(row, Word)->text());
    TntEdit3->setText(TntListView1->item(row, Pinyin)->text());
    TntMemo5->setPlainText(TntListView1->item(row, Meaning)->text());
}

} // namespace characters
