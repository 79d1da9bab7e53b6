#include "exercisepage.h"

#include "content/textloader.h"
#include "core/error.h"
#include "platform/messageboxes.h"
#include "shell/mainwindownames.h"
#include "speech/pinyinspeaker.h"
#include "widgets/named.h"
#include "widgets/picturebox.h"
#include "widgets/taggedclicks.h"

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

constexpr Tab tabs[] = {{"btn_lx1", "对比练习", names::exercises::contrastList, ""},
                        {"btn_lx2", "辨音练习", names::exercises::discriminationList, "by\\"},
                        {"btn_lx3", "多音字", names::exercises::polyphonicList, nullptr}};

const QStringList& tabItems(int tab)
{
    static const QStringList items[] = {
        QStringLiteral("an-an an-ang ang-an ang-ang c-ch ch-c en-en en-eng eng-en eng-eng in-in in-ing ing-in "
                       "ing-ing l-l l-n n-l n-n ong-ong s-sh sh-s z-zh zh-z")
            .split(u' '),
        QStringLiteral("an-ang ch-c en-eng j-zh n-l q-ch sh-s uan-uang zh-z x-sh").split(u' '),
        QStringLiteral(
            "阿 背 奔 别 屏 卜 刨 参 藏 曾 差 颤 场 朝 称 重 臭 处 畜 揣 传 创 答 担 弹 当 倒 的 得 调 恶 分 缝 干 "
            "更 勾 行 好")
            .split(u' '),
    };
    return items[tab];
}

const QString polyphonicFile = QStringLiteral("data\\exercise\\dyz\\dyz.txt");

// A word or pinyin label of the board: centred at the top of its box, in `colour`.
QLabel* boardLabel(const QString& name, const QFont& font, const QColor& colour, QRect box, QWidget* page)
{
    auto* label = widgets::named<QLabel>(qPrintable(name), page, box);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    label->show();
    return label;
}

} // namespace

ExercisePage::ExercisePage(QWidget* page, core::ProgramFolder folder, speech::PinyinSpeaker& speaker,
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
        connect(button, &QToolButton::clicked, this, [this, tab] { openTab(tab); });
        m_tabs << button;

        auto* list = new QListWidget(page);
        list->setObjectName(QString::fromLatin1(tabs[tab].list));
        list->setGeometry(16, 56, 96, 524);
        list->addItems(tabItems(tab));
        connect(list, &QListWidget::itemSelectionChanged, this, [this, tab] {
            if (tab == 2)
                showPolyphonic();
            else
                showExercise(tab);
        });
        m_lists << list;
    }
    showTab(0);
}

void ExercisePage::buildBoard()
{
    constexpr int lefts[] = {155, 248, 362, 470};
    QFont word(QStringLiteral("Ms song"));
    word.setPointSize(16);
    QFont pinyin(QStringLiteral("Times New Roman"));
    pinyin.setPointSize(14);
    for (int i = 0; i < ExerciseBoard::Slots; ++i) {
        const int left = lefts[i % 4];
        // 30 high rather than 21: the CJK faces here are taller than the ones the board was drawn
        // for, and 21 pixels cut the characters off; the next row starts 33 pixels below.
        m_wordLabels << boardLabel(QStringLiteral("lbl_lxhz[%1]").arg(i), word, Qt::blue,
                                   {left, 56 * (i / 4) + 93, 110, 30}, m_page);
        m_pinyinLabels << boardLabel(QStringLiteral("lbl_lxpy[%1]").arg(i), pinyin, Qt::black,
                                     {left, 56 * (i / 4) + 70, 110, 28}, m_page);
    }
    for (int k = 0; k < ExerciseBoard::Speakers; ++k) {
        auto* speaker =
            new widgets::PictureBox(QStringLiteral("img_lxsound[%1]").arg(k), QStringLiteral("speaker"), m_page);
        speaker->setStretch(false);
        speaker->setGeometry(k % 2 == 0 ? 120 : 340, 56 * (k / 2) + 75, 105, 105);
        widgets::makeClickable(speaker, [this, k] { speak(k); });
        speaker->show();
        m_speakerPictures << speaker;
    }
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
    m_lines = content::textLines(content::loadFile(path));
    return true;
}

void ExercisePage::enter()
{
    if (!loadLines(QStringLiteral("data\\exercise\\an-an.txt")))
        return;
    fill(ExerciseBoard::fromLines(m_lines));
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

void ExercisePage::openTab(int tab)
{
    showTab(tab);
    {
        const QSignalBlocker quiet(m_lists[tab]);
        m_lists[tab]->setCurrentRow(0);
    }
    if (tab == 2)
        showPolyphonic();
    else
        showExercise(tab);
}

void ExercisePage::showExercise(int tab)
{
    if (const QListWidgetItem* item = m_lists[tab]->currentItem()) {
        const QString path = u"data\\exercise\\" + QString::fromLatin1(tabs[tab].folder) + item->text() + u".txt";
        if (!loadLines(path))
            return;
    }
    fill(ExerciseBoard::fromLines(m_lines));
}

void ExercisePage::showPolyphonic()
{
    if (!loadLines(polyphonicFile))
        return;
    fill(ExerciseBoard{}); // emptied first: an error below leaves the board empty
    const int row = m_lists[2]->currentRow();
    if (row < 0 || row >= m_lines.size())
        throw core::Error(QStringLiteral("List index out of bounds (%1)").arg(row));
    fill(ExerciseBoard::fromPolyphonicLine(m_lines[row]));
}

void ExercisePage::fill(const ExerciseBoard& board)
{
    m_board = board;
    // Before buildBoard() the lists are empty: the exercise is held, not shown.
    for (int j = 0; j < m_wordLabels.size(); ++j) {
        m_wordLabels[j]->setText(board.words[size_t(j)]);
        m_pinyinLabels[j]->setText(board.pinyin[size_t(j)]);
    }
    for (int k = 0; k < m_speakerPictures.size(); ++k)
        m_speakerPictures[k]->setVisible(board.speakers[size_t(k)]);
}

void ExercisePage::speak(int k)
{
    m_speaker.speak(m_board.speech(k, m_tabs[2]->isChecked()));
}

} // namespace pinyin
