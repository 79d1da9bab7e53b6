#include "characterpage.h"

#include "content/datatexts.h"
#include "content/recording.h"
#include "core/error.h"
#include "core/inifile.h"
#include "widgets/named.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace characters {

using widgets::captioned;
using widgets::named;

CharacterPage::CharacterPage(QWidget* page, const content::DataTexts& texts, core::ProgramFolder folder,
                             platform::MediaPlayer& player)
    : QObject(page)
    , m_texts(texts)
    , m_folder(std::move(folder))
    , m_player(player)
{
    QFont heading(QStringLiteral("MS Song"));
    heading.setPixelSize(18);
    heading.setBold(true);
    captioned<QLabel>("lbl_dzbq", QStringLiteral("汉字"), page, {20, 12, 260, 24})->setFont(heading);
    captioned<QLabel>("lbl_jsbq", QStringLiteral("解释"), page, {316, 12, 300, 24})->setFont(heading);

    lbl_py = captioned<QLabel>("lbl_py", QStringLiteral("yī"), page, {20, 40, 260, 56});
    QFont pinyin(QStringLiteral("Arial"));
    pinyin.setPixelSize(43);
    lbl_py->setFont(pinyin);
    lbl_py->setAlignment(Qt::AlignCenter);
    lbl_hz = captioned<QLabel>("lbl_hz", QStringLiteral("一"), page, {50, 100, 200, 200});
    // 170 rather than 200 pixels: the CJK face here has a taller line than the label's height, and a
    // full 200-pixel glyph would be cut at the bottom.
    QFont character(QStringLiteral("MS Song"));
    character.setPixelSize(170);
    lbl_hz->setFont(character);
    lbl_hz->setAlignment(Qt::AlignCenter);

    QFont fieldFont(QStringLiteral("MS Song"));
    fieldFont.setPixelSize(16);
    const auto field = [page, &fieldFont](const char* label, const char* caption, const char* name, int top,
                                          const QString& text) {
        captioned<QLabel>(label, QString::fromUtf8(caption), page, {316, top + 3, 64, 24});
        auto* edit = named<QLineEdit>(name, page, {384, top, 384, 28});
        edit->setFont(fieldFont);
        edit->setText(text);
        return edit;
    };
    xx_py = field("dzxx_pinyin", "拼音", "xx_py", 44, QStringLiteral("yī"));
    xx_bs = field("dzxx_bushou", "部首", "xx_bs", 80, QStringLiteral("一"));
    xx_bh = field("dzxx_bihua", "笔画", "xx_bh", 116, QStringLiteral("1"));
    xx_jg = field("dzxx_jiegou", "结构", "xx_jg", 152, QStringLiteral("独体"));
    xx_yy = field("dzxx_english", "英语", "xx_yy", 188, QStringLiteral("一 one"));
    captioned<QLabel>("dzxx_zhuci", QStringLiteral("组词"), page, {316, 227, 64, 24});
    xx_zc = named<QPlainTextEdit>("xx_zc", page, {384, 224, 384, 112});
    xx_zc->setFont(fieldFont);
    xx_zc->setPlainText(QStringLiteral("一般 一半 一边 一点 一定 一共 一起 一样 一些 一直 第一 统一 万一 唯一 "));

    dzxx_pre = captioned<QPushButton>("dzxx_pre", QStringLiteral("上一个"), page, {40, 320, 100, 32});
    dzxx_pre->setEnabled(false);
    dzxx_next = captioned<QPushButton>("dzxx_next", QStringLiteral("下一个"), page, {160, 320, 100, 32});
    connect(dzxx_pre, &QPushButton::clicked, this, &CharacterPage::dzxx_preClick);
    connect(dzxx_next, &QPushButton::clicked, this, &CharacterPage::dzxx_nextClick);

    auto* order = captioned<QGroupBox>("group_dzxx1", QStringLiteral("学习顺序"), page, {20, 376, 180, 84});
    captioned<QRadioButton>("radio_dzxx1", QStringLiteral("按顺序学习"), order, {12, 24, 160, 22})->setChecked(true);
    radio_dzxx2 = captioned<QRadioButton>("radio_dzxx2", QStringLiteral("随机学习"), order, {12, 52, 160, 22});

    auto* mode = captioned<QGroupBox>("group_dzxx2", QStringLiteral("学习方式"), page, {212, 376, 180, 84});
    radio_dzxx3 = captioned<QRadioButton>("radio_dzxx3", QStringLiteral("手动"), mode, {12, 24, 160, 22});
    radio_dzxx3->setChecked(true);
    auto* automatic = captioned<QRadioButton>("radio_dzxx4", QStringLiteral("自动"), mode, {12, 52, 160, 22});
    connect(radio_dzxx3, &QRadioButton::clicked, this, &CharacterPage::radio_dzxx3Click);
    connect(automatic, &QRadioButton::clicked, this, &CharacterPage::radio_dzxx4Click);

    auto* other = captioned<QGroupBox>("group_dzxx3", QStringLiteral("其他选项"), page, {404, 376, 180, 84});
    check_dzxx1 = captioned<QCheckBox>("check_dzxx1", QStringLiteral("显示拼音"), other, {12, 24, 160, 22});
    check_dzxx1->setChecked(true);
    check_dzxx2 = captioned<QCheckBox>("check_dzxx2", QStringLiteral("自动朗读"), other, {12, 52, 160, 22});
    check_dzxx2->setChecked(true);
    connect(check_dzxx1, &QCheckBox::clicked, this, &CharacterPage::check_dzxx1Click);

    auto* bookmark = captioned<QGroupBox>("group_dzxx4", QStringLiteral("学习书签"), page, {596, 376, 172, 84});
    connect(captioned<QPushButton>("button_dzxx1", QStringLiteral("保存"), bookmark, {12, 36, 70, 30}),
            &QPushButton::clicked, this, &CharacterPage::button_dzxx1Click);
    connect(captioned<QPushButton>("button_dzxx2", QStringLiteral("打开"), bookmark, {90, 36, 70, 30}),
            &QPushButton::clicked, this, &CharacterPage::button_dzxx2Click);

    Timer4 = new QTimer(this);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    Timer4->setInterval(2000);
    connect(Timer4, &QTimer::timeout, this, &CharacterPage::Timer4Timer);
}

void CharacterPage::show(const CharacterDetails& details)
{
    lbl_hz->setText(details.character);
    xx_py->setText(details.readings);
    xx_bs->setText(details.radical);
    xx_bh->setText(details.strokes);
    xx_jg->setText(details.structure);
    xx_yy->setText(details.english);
    xx_zc->setPlainText(details.words);
    lbl_py->setText(details.pinyin);
    if (check_dzxx2->isChecked()) {
        try {
            content::playRecording(m_player, m_folder.path(QString(u"data\\mp3\\" + details.soundName + u".mp3")));
        } catch (const core::Error&) {
            // A character without a recording is shown silently.
        }
    }
}

void CharacterPage::dzxx_nextClick()
{
    const CharacterSteps steps(m_texts.txt_3500);
    dzxx_pre->setEnabled(true);
    dzxx_pos = steps.next(dzxx_pos, radio_dzxx2->isChecked());
    dzxx_next->setEnabled(steps.nextEnabledAt(dzxx_pos));
    show(characterDetails(m_texts, dzxx_pos));
}

void CharacterPage::dzxx_preClick()
{
    const CharacterSteps steps(m_texts.txt_3500);
    dzxx_next->setEnabled(true);
    dzxx_pos = steps.previous(dzxx_pos, radio_dzxx2->isChecked());
    if (!CharacterSteps::previousEnabledAt(dzxx_pos))
        dzxx_pre->setEnabled(false);
    show(characterDetails(m_texts, dzxx_pos));
}

void CharacterPage::Timer4Timer()
{
    dzxx_nextClick();
    // Automatic study ends at the last character rather than showing it again every two seconds.
    if (!dzxx_next->isEnabled()) {
        radio_dzxx3->setChecked(true);
        radio_dzxx3Click();
    }
}

void CharacterPage::radio_dzxx3Click()
{
    Timer4->stop();
}

void CharacterPage::radio_dzxx4Click()
{
    Timer4->start();
}

void CharacterPage::check_dzxx1Click()
{
    lbl_py->setVisible(check_dzxx1->isChecked());
}

void CharacterPage::button_dzxx1Click()
{
    core::IniFile(m_folder.path(u"option.ini"))
        .write(QStringLiteral("dzxx"), QStringLiteral("wz"), QString::number(CharacterSteps::bookmarkOf(dzxx_pos)));
}

void CharacterPage::button_dzxx2Click()
{
    const QString stored = core::IniFile(m_folder.path(u"option.ini")).read(QStringLiteral("dzxx"), QStringLiteral("wz"),
                                                                             QStringLiteral("0"));
    bool ok = false;
    const int value = stored.toInt(&ok);
    if (!ok)
        throw core::Error(QStringLiteral("'%1' is not a valid integer value").arg(stored));
    dzxx_pos = CharacterSteps(m_texts.txt_3500).positionOfBookmark(value);
    dzxx_nextClick();
}

} // namespace characters
