#include "dictionarypage.h"

#include "dictionary.h"
#include "platform/messageboxes.h"
#include "platform/pictures.h"
#include "shell/mainwindownames.h"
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

// The object names of the controls the page keeps.
namespace names {
constexpr char input[] = "chineseword";
constexpr char pinyin[] = "TntEdit3";
constexpr char english[] = "TntMemo5";
} // namespace names

enum Column { Number, Word, Pinyin, Meaning };

// The background of the first, third, … row: the light grey of an inactive window border.
const QColor oddRowColour(0xE4, 0xE8, 0xEE);

} // namespace

DictionaryPage::DictionaryPage(QWidget* page, const QString& dictionary, platform::MessageBoxes& messages)
    : QObject(page)
    , m_dictionary(dictionary)
    , m_messages(messages)
{
    auto* frame = named<QFrame>(::names::dictionary::frame, page, {16, 44, 529, 396});
    frame->setStyleSheet(u'#' + frame->objectName()
                         + u" { background: white; border: 1px solid #C9C2B2; border-radius: 8px; }");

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
    m_input = named<QLineEdit>(names::input, page, {32, 72, 300, 32});
    QFont input(QStringLiteral("MS Song"));
    input.setPixelSize(21);
    m_input->setFont(input);
    auto* searchButton = named<QToolButton>("search", page, {338, 72, 36, 32});
    searchButton->setIcon(platform::pictures::render(QStringLiteral("search"), {24, 24}, page->devicePixelRatioF()));
    searchButton->setIconSize({24, 24});
    searchButton->setCursor(Qt::PointingHandCursor);
    connect(searchButton, &QToolButton::clicked, this, &DictionaryPage::findWord);
    connect(m_input, &QLineEdit::returnPressed, this, &DictionaryPage::findWord);

    captioned<QLabel>("dic_2", QStringLiteral("拼音"), page, {32, 112, 60, 24});
    m_pinyin = named<QLineEdit>(names::pinyin, page, {96, 110, 200, 28});
    QFont pinyin(QStringLiteral("Times New Roman"));
    pinyin.setPixelSize(18);
    m_pinyin->setFont(pinyin);
    captioned<QLabel>("dic_3", QStringLiteral("英文"), page, {308, 112, 60, 24});
    m_english = named<QPlainTextEdit>(names::english, page, {372, 110, 389, 28});
    QFont english = m_english->font();
    english.setPixelSize(15);
    m_english->setFont(english);
    m_english->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // one line high: arrows would hide the text

    m_rows = named<QTableWidget>(::names::dictionary::rows, page, {30, 144, 499, 296});
    m_rows->setColumnCount(4);
    m_rows->setHorizontalHeaderLabels(
        {QStringLiteral("NO."), QStringLiteral("Word"), QStringLiteral("Pinyin"), QStringLiteral("Meaning")});
    m_rows->verticalHeader()->hide();
    m_rows->setShowGrid(true);
    m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rows->setSelectionMode(QAbstractItemView::SingleSelection);
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setWordWrap(false);
    QFont rows(QStringLiteral("MS Song"));
    rows.setPixelSize(18);
    m_rows->setFont(rows);
    m_rows->verticalHeader()->setDefaultSectionSize(26);
    QHeaderView* header = m_rows->horizontalHeader();
    const int widths[] = {39, 80, 110, 290};
    for (int column = 0; column < 4; ++column)
        header->resizeSection(column, widths[column]);
    header->setStretchLastSection(true);
    connect(m_rows, &QTableWidget::itemSelectionChanged, this, &DictionaryPage::copySelectedRow);
    connect(m_rows, &QTableWidget::cellClicked, this, &DictionaryPage::copySelectedRow);
}

void DictionaryPage::findWord()
{
    const QString word = m_input->text();
    if (word.isEmpty()) {
        m_messages.showMessage(QStringLiteral("Please input a Chinese word."),
                               platform::MessageBoxes::Icon::Information);
        return;
    }
    const QSignalBlocker quiet(m_rows); // emptying the list selects nothing to copy
    m_rows->clearContents();
    m_rows->setRowCount(0);

    const std::optional<DictionaryEntry> found = lookUp(m_dictionary, word);
    m_pinyin->setText(found ? found->pinyin : QString());
    m_english->setPlainText(found ? found->english : QString());

    const QList<DictionaryEntry> entries = resultRows(m_dictionary, word);
    m_rows->setUpdatesEnabled(false);
    m_rows->setRowCount(int(entries.size()));
    for (int row = 0; row < entries.size(); ++row) {
        const DictionaryEntry& entry = entries[row];
        const QString cells[] = {QString::number(row + 1), entry.word, entry.pinyin, entry.english};
        for (int column = Number; column <= Meaning; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (row % 2 == 0)
                item->setBackground(oddRowColour);
            m_rows->setItem(row, column, item);
        }
    }
    m_rows->setUpdatesEnabled(true);
}

void DictionaryPage::copySelectedRow()
{
    const QList<QTableWidgetItem*> selected = m_rows->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = selected.first()->row();
    m_input->setText(m_rows->item(row, Word)->text());
    m_pinyin->setText(m_rows->item(row, Pinyin)->text());
    m_english->setPlainText(m_rows->item(row, Meaning)->text());
}

} // namespace characters
