#include "characterpage.h"

#include "content/datatexts.h"
#include "content/settings.h"
#include "core/error.h"
#include "platform/recording.h"
#include "studycontrols.h"
#include "widgets/named.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace characters {

using widgets::captioned;
using widgets::named;

namespace {

// The object names of the controls the page keeps.
namespace names {
constexpr char character[] = "lbl_hz";
constexpr char pinyin[] = "lbl_py";
constexpr char readings[] = "xx_py";
constexpr char radical[] = "xx_bs";
constexpr char strokes[] = "xx_bh";
constexpr char structure[] = "xx_jg";
constexpr char english[] = "xx_yy";
constexpr char words[] = "xx_zc";
constexpr char previous[] = "dzxx_pre";
constexpr char next[] = "dzxx_next";
constexpr char inOrder[] = "radio_dzxx1";
constexpr char random[] = "radio_dzxx2";
constexpr char manual[] = "radio_dzxx3";
constexpr char automatic[] = "radio_dzxx4";
constexpr char showPinyin[] = "check_dzxx1";
constexpr char readAloud[] = "check_dzxx2";
constexpr char stepTimer[] = "Timer4";
} // namespace names

} // namespace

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

    m_pinyin = captioned<QLabel>(names::pinyin, QStringLiteral("yī"), page, {20, 40, 260, 56});
    QFont pinyin(QStringLiteral("Arial"));
    pinyin.setPixelSize(43);
    m_pinyin->setFont(pinyin);
    m_pinyin->setAlignment(Qt::AlignCenter);
    m_character = captioned<QLabel>(names::character, QStringLiteral("一"), page, {50, 100, 200, 200});
    // 170 rather than 200 pixels: the CJK face here has a taller line than the label's height, and a
    // full 200-pixel glyph would be cut at the bottom.
    QFont character(QStringLiteral("MS Song"));
    character.setPixelSize(170);
    m_character->setFont(character);
    m_character->setAlignment(Qt::AlignCenter);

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
    m_readings = field("dzxx_pinyin", "拼音", names::readings, 44, QStringLiteral("yī"));
    m_radical = field("dzxx_bushou", "部首", names::radical, 80, QStringLiteral("一"));
    m_strokes = field("dzxx_bihua", "笔画", names::strokes, 116, QStringLiteral("1"));
    m_structure = field("dzxx_jiegou", "结构", names::structure, 152, QStringLiteral("独体"));
    m_english = field("dzxx_english", "英语", names::english, 188, QStringLiteral("一 one"));
    captioned<QLabel>("dzxx_zhuci", QStringLiteral("组词"), page, {316, 227, 64, 24});
    m_words = named<QPlainTextEdit>(names::words, page, {384, 224, 384, 112});
    m_words->setFont(fieldFont);
    m_words->setPlainText(QStringLiteral("一般 一半 一边 一点 一定 一共 一起 一样 一些 一直 第一 统一 万一 唯一 "));

    StudyControls::Controls study;
    study.previous = captioned<QPushButton>(names::previous, QStringLiteral("上一个"), page, {40, 320, 100, 32});
    study.previous->setEnabled(false);
    study.next = captioned<QPushButton>(names::next, QStringLiteral("下一个"), page, {160, 320, 100, 32});

    auto* order = captioned<QGroupBox>("group_dzxx1", QStringLiteral("学习顺序"), page, {20, 376, 180, 84});
    study.inOrder = captioned<QRadioButton>(names::inOrder, QStringLiteral("按顺序学习"), order, {12, 24, 160, 22});
    study.inOrder->setChecked(true);
    study.random = captioned<QRadioButton>(names::random, QStringLiteral("随机学习"), order, {12, 52, 160, 22});

    auto* mode = captioned<QGroupBox>("group_dzxx2", QStringLiteral("学习方式"), page, {212, 376, 180, 84});
    study.manual = captioned<QRadioButton>(names::manual, QStringLiteral("手动"), mode, {12, 24, 160, 22});
    study.manual->setChecked(true);
    study.automatic = captioned<QRadioButton>(names::automatic, QStringLiteral("自动"), mode, {12, 52, 160, 22});

    auto* other = captioned<QGroupBox>("group_dzxx3", QStringLiteral("其他选项"), page, {404, 376, 180, 84});
    m_showPinyin = captioned<QCheckBox>(names::showPinyin, QStringLiteral("显示拼音"), other, {12, 24, 160, 22});
    m_showPinyin->setChecked(true);
    connect(m_showPinyin, &QCheckBox::clicked, this, &CharacterPage::updatePinyinVisibility);
    study.readAloud = captioned<QCheckBox>(names::readAloud, QStringLiteral("自动朗读"), other, {12, 52, 160, 22});
    study.readAloud->setChecked(true);

    m_study = new StudyControls(study, names::stepTimer, this);
    connect(m_study, &StudyControls::stepRequested, this,
            [this](int delta) { delta < 0 ? showPrevious() : showNext(); });
    connect(m_study, &StudyControls::automaticStepDue, this, &CharacterPage::automaticStep);

    auto* bookmark = captioned<QGroupBox>("group_dzxx4", QStringLiteral("学习书签"), page, {596, 376, 172, 84});
    connect(captioned<QPushButton>("button_dzxx1", QStringLiteral("保存"), bookmark, {12, 36, 70, 30}),
            &QPushButton::clicked, this, &CharacterPage::saveBookmark);
    connect(captioned<QPushButton>("button_dzxx2", QStringLiteral("打开"), bookmark, {90, 36, 70, 30}),
            &QPushButton::clicked, this, &CharacterPage::openBookmark);
}

void CharacterPage::show(const CharacterDetails& details)
{
    m_character->setText(details.character);
    m_readings->setText(details.readings);
    m_radical->setText(details.radical);
    m_strokes->setText(details.strokes);
    m_structure->setText(details.structure);
    m_english->setText(details.english);
    m_words->setPlainText(details.words);
    m_pinyin->setText(details.pinyin);
    if (m_study->readAloud()) {
        try {
            platform::playRecording(m_player, m_folder.path(QString(u"data\\mp3\\" + details.soundName + u".mp3")));
        } catch (const core::Error&) {
            // A character without a recording is shown silently.
        }
    }
}

void CharacterPage::showNext()
{
    const CharacterSteps steps(m_texts.commonCharacters);
    m_study->setPreviousEnabled(true);
    m_position = steps.next(m_position, m_study->random());
    m_study->setNextEnabled(steps.nextEnabledAt(m_position));
    show(characterDetails(m_texts, m_position));
}

void CharacterPage::showPrevious()
{
    const CharacterSteps steps(m_texts.commonCharacters);
    m_study->setNextEnabled(true);
    m_position = steps.previous(m_position, m_study->random());
    if (!CharacterSteps::previousEnabledAt(m_position))
        m_study->setPreviousEnabled(false);
    show(characterDetails(m_texts, m_position));
}

void CharacterPage::automaticStep()
{
    showNext();
    // Automatic study ends at the last character rather than showing it again every two seconds.
    if (!m_study->nextEnabled())
        m_study->endAutomatic();
}

void CharacterPage::updatePinyinVisibility()
{
    m_pinyin->setVisible(m_showPinyin->isChecked());
}

void CharacterPage::saveBookmark()
{
    content::Settings(m_folder).setCharacterBookmark(CharacterSteps::bookmarkOf(m_position));
}

void CharacterPage::openBookmark()
{
    const QString stored = content::Settings(m_folder).characterBookmark();
    bool ok = false;
    const int value = stored.toInt(&ok);
    if (!ok)
        throw core::Error(QStringLiteral("'%1' is not a valid integer value").arg(stored));
    m_position = CharacterSteps(m_texts.commonCharacters).positionOfBookmark(value);
    showNext();
}

} // namespace characters
