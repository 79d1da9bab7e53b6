#include "exercisepage.h"

#include "content/textloader.h"
#include "core/error.h"
#include "pinyinspeaker.h"
#include "platform/messageboxes.h"
#include "widgets/picturebox.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

namespace pinyin {

namespace {

struct Tab {
    const char* button;
    const char* caption;
    const char* list;
    const char* folder; ///< under data\exercise
};

constexpr Tab tabs[] = {{"btn_lx1", "对比练习", "TntListBox7", ""},
                        {"btn_lx2", "辨音练习", "TntListBox9", "by\\"},
                        {"btn_lx3", "多音字", "TntListBox10", nullptr}};

const QStringList& tabItems(int tab)
{
    static const QStringList items[] = {
        QStringLiteral("an-an an-ang ang-an ang-ang c-ch ch-c en-en en-eng eng-en eng-eng in-in in-ing ing-in "
                       "ing-ing l-l l-n n-l n-n ong-ong s-sh sh-s z-zh zh-z")
            .split(u' '),
        QStringLiteral("an-ang ch-c en-eng j-zh n-l q-ch sh-s uan-uang zh-z x-sh").split(u' '),
        QStringLiteral("阿 背 奔 别 屏 卜 刨 参 藏 曾 差 颤 场 朝 称 重 臭 处 畜 揣 传 创 答 担 弹 当 倒 的 得 调 恶 分 缝 干 "
                       "更 勾 行 好")
            .split(u' '),
    };
    return items[tab];
}

const QString polyphonicFile = QStringLiteral("data\\exercise\\dyz\\dyz.txt");

// The design-time pictures whose clicks the board's speakers run, in speaker order.
constexpr const char* speakerSources[] = {"Image7",  "Image8",  "Image10", "Image11", "Image12",
                                          "Image13", "Image14", "Image15", "Image16", "Image17",
                                          "Image18", "Image19", "Image20", "Image21"};

QStringList linesOf(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

} // namespace

ExercisePage::ExercisePage(QWidget* page, core::ProgramFolder folder, PinyinSpeaker& speaker,
                           platform::MessageBoxes& messages)
    : QObject(page)
    , m_page(page)
    , m_folder(std::move(folder))
    , m_speaker(speaker)
    , m_messages(messages)
{
    for (int tab = 0; tab < 3; ++tab) {
        auto* button = new QToolButton(page);
        button->setObjectName(QString::fromLatin1(tabs[tab].button));
        button->setText(QString::fromUtf8(tabs[tab].caption));
        button->setGeometry(16 + 104 * tab, 12, 100, 32);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        connect(button, &QToolButton::clicked, this, [this, tab] { tabClick(tab); });
        m_tabs << button;

        auto* list = new QListWidget(page);
        list->setObjectName(QString::fromLatin1(tabs[tab].list));
        list->setGeometry(16, 56, 96, 524);
        list->addItems(tabItems(tab));
        connect(list, &QListWidget::itemSelectionChanged, this, [this, tab] {
            if (tab == 2)
                TntListBox10Click();
            else
                exerciseListClick(tab);
        });
        m_lists << list;
    }
    showTab(0);
    TntListBox8 = new QListWidget(page);
    TntListBox8->setObjectName(QStringLiteral("TntListBox8"));
    TntListBox8->hide();
    for (int k = 0; k < ExerciseBoard::Speakers; ++k) {
        auto* source = page->findChild<widgets::PictureBox*>(QString::fromLatin1(speakerSources[k]));
        connect(source, &widgets::PictureBox::clicked, this, [this, k] { speakerClick(k); });
    }
}

int ExercisePage::downTab() const
{
    for (int tab = 0; tab < 3; ++tab) {
        if (m_tabs[tab]->isChecked())
            return tab;
    }
    return 0;
}

void ExercisePage::missingFile()
{
    m_messages.showMessage(QStringLiteral("文件不存在，建议你重新安装一次！"));
}

bool ExercisePage::loadLines(const QString& relativePath)
{
    const QString path = m_folder.path(relativePath);
    if (!QFileInfo(path).isFile()) {
        missingFile();
        return false;
    }
    TntListBox8->clear();
    TntListBox8->addItems(content::textLines(content::loadFile(path)));
    return true;
}

void ExercisePage::img_pylxClick()
{
    if (!loadLines(QStringLiteral("data\\exercise\\an-an.txt")))
        return;
    show(ExerciseBoard::fromLines(linesOf(TntListBox8)));
    if (m_tabs[0]->isChecked()) {
        const QSignalBlocker quiet(m_lists[0]);
        m_lists[0]->setFocus();
        m_lists[0]->setCurrentRow(0);
    }
}

void ExercisePage::showTab(int tab)
{
    for (int other = 0; other < 3; ++other) {
        QPalette palette = m_tabs[other]->palette();
        palette.setColor(QPalette::ButtonText, other == tab ? Qt::red : palette.color(QPalette::WindowText));
        m_tabs[other]->setPalette(palette);
        m_lists[other]->setVisible(other == tab);
    }
    m_tabs[tab]->setChecked(true);
}

void ExercisePage::tabClick(int tab)
{
    showTab(tab);
    {
        const QSignalBlocker quiet(m_lists[tab]);
        m_lists[tab]->setCurrentRow(0);
    }
    if (tab == 2)
        TntListBox10Click();
    else
        exerciseListClick(tab);
}

void ExercisePage::exerciseListClick(int tab)
{
    if (const QListWidgetItem* item = m_lists[tab]->currentItem()) {
        const QString path = u"data\\exercise\\" + QString::fromLatin1(tabs[tab].folder) + item->text() + u".txt";
        if (!loadLines(path))
            return;
    }
    show(ExerciseBoard::fromLines(linesOf(TntListBox8)));
}

void ExercisePage::TntListBox10Click()
{
    if (!loadLines(polyphonicFile))
        return;
    show(ExerciseBoard{}); // emptied first: an error below leaves the board empty
    const int row = m_lists[2]->currentRow();
    if (row < 0 || row >= TntListBox8->count())
        throw core::Error(QStringLiteral("List index out of bounds (%1)").arg(row));
    show(ExerciseBoard::fromPolyphonicLine(TntListBox8->item(row)->text()));
}

void ExercisePage::show(const ExerciseBoard& board)
{
    m_board = board;
    for (int j = 0; j < ExerciseBoard::Slots; ++j) {
        if (auto* word = m_page->findChild<QLabel*>(QStringLiteral("lbl_lxhz[%1]").arg(j)))
            word->setText(board.words[size_t(j)]);
        if (auto* pinyin = m_page->findChild<QLabel*>(QStringLiteral("lbl_lxpy[%1]").arg(j)))
            pinyin->setText(board.pinyin[size_t(j)]);
    }
    for (int k = 0; k < ExerciseBoard::Speakers; ++k) {
        if (auto* speaker = m_page->findChild<QWidget*>(QStringLiteral("img_lxsound[%1]").arg(k)))
            speaker->setVisible(board.speakers[size_t(k)]);
    }
}

void ExercisePage::speakerClick(int k)
{
    m_speaker.SpeakPinyin(m_board.speech(k, m_tabs[2]->isChecked()));
}

} // namespace pinyin
