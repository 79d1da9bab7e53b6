#include "hskpage.h"

#include "content/recording.h"
#include "core/error.h"
#include "hskvocabulary.h"
#include "pinyin/pinyinspeaker.h"
#include "pinyin/tonemarktable.h"
#include "widgets/named.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTimer>

namespace characters {

using widgets::captioned;
using widgets::named;

HskPage::HskPage(QWidget* page, const QString& txt_cs, core::ProgramFolder folder, platform::MediaPlayer& player,
                 pinyin::PinyinSpeaker& speaker)
    : QObject(page)
    , m_txt_cs(txt_cs)
    , m_folder(std::move(folder))
    , m_player(player)
    , m_speaker(speaker)
{
    hsk_nr = named<QPlainTextEdit>("hsk_nr", page, {20, 20, 285, 110});
    QFont word(QStringLiteral("MS Song"));
    word.setPixelSize(44);
    hsk_nr->setFont(word);
    hsk_nr->setPlainText(QStringLiteral("学习"));
    QTextOption centred = hsk_nr->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    hsk_nr->document()->setDefaultTextOption(centred);

    QFont fieldFont(QStringLiteral("MS Song"));
    fieldFont.setPixelSize(16);
    const auto caption = [page](const char* name, const char* text, int top) {
        return captioned<QLabel>(name, QString::fromUtf8(text), page, {20, top + 4, 106, 22});
    };
    m_details[0].label = caption("label_hsk1", "序号", 150);
    hsk_xh = named<QLineEdit>("hsk_xh", page, {60, 150, 245, 28});
    hsk_xh->setReadOnly(true);
    hsk_xh->setText(QStringLiteral("1"));
    m_details[1].label = caption("label_hsk2", "拼音", 190);
    hsk_py = named<QLineEdit>("hsk_py", page, {60, 190, 245, 28});
    hsk_py->setText(QStringLiteral("xué xí"));
    m_details[2].label = caption("label_hsk3", "词性", 230);
    hsk_cx = named<QLineEdit>("hsk_cx", page, {60, 230, 245, 28});
    hsk_cx->setText(QStringLiteral("动、名 ( v. 、n. )"));
    m_details[3].label = caption("label_hsk4", "英文", 270);
    hsk_english = named<QPlainTextEdit>("hsk_english", page, {60, 270, 245, 84});
    hsk_english->setPlainText(QStringLiteral("learn; study"));
    m_details[0].field = hsk_xh;
    m_details[1].field = hsk_py;
    m_details[2].field = hsk_cx;
    m_details[3].field = hsk_english;
    for (const Detail& detail : m_details)
        detail.field->setFont(fieldFont);

    hsk_pre = captioned<QPushButton>("hsk_pre", QStringLiteral("上一个"), page, {60, 376, 110, 32});
    hsk_pre->setEnabled(false);
    hsk_next = captioned<QPushButton>("hsk_next", QStringLiteral("下一个"), page, {195, 376, 110, 32});
    connect(hsk_pre, &QPushButton::clicked, this, &HskPage::hsk_preClick);
    connect(hsk_next, &QPushButton::clicked, this, &HskPage::hsk_nextClick);

    auto* frame = named<QFrame>("TntShape3", page, {324, 12, 456, 380});
    frame->setStyleSheet(QStringLiteral("#TntShape3 { background: white; border: 1px solid #C9C2B2; border-radius: 8px; }"));
    const auto group = [page](const char* name, const char* title, int top) {
        return captioned<QGroupBox>(name, QString::fromUtf8(title), page, {333, top, 438, 80});
    };
    auto* order = group("group_hsk1", "学习顺序", 24);
    auto* inOrder = captioned<QRadioButton>("radio_hsk1", QStringLiteral("顺序显示"), order, {16, 26, 180, 22});
    inOrder->setChecked(true);
    connect(inOrder, &QRadioButton::clicked, this, &HskPage::radio_hsk1Click);
    radio_hsk2 = captioned<QRadioButton>("radio_hsk2", QStringLiteral("随机显示"), order, {16, 52, 180, 22});

    auto* reading = group("group_hsk2", "朗读", 114);
    check_hsk1 = captioned<QCheckBox>("check_hsk1", QStringLiteral("自动朗读"), reading, {16, 36, 180, 22});
    check_hsk1->setChecked(true);

    auto* mode = group("group_hsk3", "学习方式", 204);
    auto* manual = captioned<QRadioButton>("radio_hsk3", QStringLiteral("手动"), mode, {16, 26, 180, 22});
    manual->setChecked(true);
    connect(manual, &QRadioButton::clicked, this, &HskPage::radio_hsk3Click);
    connect(captioned<QRadioButton>("radio_hsk4", QStringLiteral("自动"), mode, {16, 52, 180, 22}),
            &QRadioButton::clicked, this, &HskPage::radio_hsk4Click);

    auto* shown = group("group_hsk4", "显示", 294);
    const std::pair<const char*, const char*> ticks[] = {
        {"check_hsk2", "序号"}, {"check_hsk3", "拼音"}, {"check_hsk4", "词性"}, {"check_hsk5", "英文"}};
    void (HskPage::*const handlers[])() = {&HskPage::check_hsk2Click, &HskPage::check_hsk3Click,
                                           &HskPage::check_hsk4Click, &HskPage::check_hsk5Click};
    constexpr int lefts[] = {16, 106, 196, 340}; // room for "Part of speech"
    for (int i = 0; i < 4; ++i) {
        auto* tick = captioned<QCheckBox>(ticks[i].first, QString::fromUtf8(ticks[i].second), shown,
                                          {lefts[i], 36, i == 2 ? 140 : 86, 22});
        tick->setChecked(true);
        connect(tick, &QCheckBox::clicked, this, handlers[i]);
        m_details[i].tick = tick;
    }

    auto* table = named<QPlainTextEdit>("TntMemo8", page);
    table->setPlainText(pinyin::toneMarkTable());
    table->hide();

    Timer5 = new QTimer(this);
    Timer5->setObjectName(QStringLiteral("Timer5"));
    Timer5->setInterval(2000);
    connect(Timer5, &QTimer::timeout, this, &HskPage::Timer5Timer);
}

void HskPage::step(int delta)
{
    hsk_pre->setEnabled(true);
    hsk_next->setEnabled(true);
    if (radio_hsk2->isChecked()) {
        hsk_pos = int(QRandomGenerator::global()->bounded(HskWordCount)) + 1;
        return;
    }
    const int end = delta > 0 ? HskWordCount : 1;
    if (hsk_pos == end)
        (delta > 0 ? hsk_next : hsk_pre)->setEnabled(false);
    else
        hsk_pos += delta;
}

void HskPage::hsk_nextClick()
{
    step(+1);
    showWord(Failure::Ignored);
}

void HskPage::hsk_preClick()
{
    step(-1);
    showWord(Failure::Reported);
}

void HskPage::showWord(Failure failure)
{
    const HskWord word = hskWord(m_txt_cs, hsk_pos);
    hsk_xh->setText(word.number);
    hsk_nr->setPlainText(word.word);
    hsk_cx->setText(word.partOfSpeech);
    hsk_py->setText(word.pinyin);
    hsk_english->setPlainText(word.english);

    const bool readAloud = check_hsk1->isChecked();
    const HskReading reading = hskReading(word.pinyin, readAloud);
    m_speaker.setPendingPinyin(reading.pending);
    if (!readAloud)
        return;
    // Each shorter tail of the syllable the table knows gives another recording to try.
    const QStringList stems = pinyin::soundStems(reading.firstSyllable);
    for (const QString& stem : stems) {
        try {
            content::playRecording(m_player, m_folder.path(QString(u"data\\mp3\\" + stem + u".mp3")));
            return;
        } catch (const core::Error&) {
            if (failure == Failure::Reported) {
                m_speaker.setPendingPinyin({}); // nothing plays, so nothing would hand the rest on
                throw;
            }
        }
    }
    // The rest of the word would wait for a recording that never ends, and automatic study with it.
    m_speaker.setPendingPinyin({});
}

void HskPage::Timer5Timer()
{
    if (m_speaker.PendingPinyin().isEmpty())
        hsk_nextClick();
}

void HskPage::radio_hsk1Click()
{
    hsk_pos = 1;
}

void HskPage::radio_hsk3Click()
{
    Timer5->stop();
}

void HskPage::radio_hsk4Click()
{
    Timer5->start();
}

void HskPage::check_hsk2Click()
{
    showDetail(0);
}

void HskPage::check_hsk3Click()
{
    showDetail(1);
}

void HskPage::check_hsk4Click()
{
    showDetail(2);
}

void HskPage::check_hsk5Click()
{
    showDetail(3);
}

void HskPage::showDetail(int index)
{
    const Detail& detail = m_details[index];
    detail.label->setVisible(detail.tick->isChecked());
    detail.field->setVisible(detail.tick->isChecked());
}

} // namespace characters
