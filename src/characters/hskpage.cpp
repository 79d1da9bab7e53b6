/*
 * Builds the HSK study page on the given widget and moves a single position, m_position, through
 * the vocabulary string. StudyControls holds the step buttons, the order, mode and read-aloud
 * choices and the step timer, and reports steps back through signals. Each step moves m_position,
 * refills the word and its four detail fields from hskWord, and starts the reading. The first
 * syllable's recording is played here, while the rest of the pinyin is handed to the PinyinSpeaker
 * as pending text. An automatic step waits until that pending text is empty, so a word is not
 * replaced while it is still being read.
 */
#include "hskpage.h"

#include "characterstudy.h"
#include "core/error.h"
#include "hskvocabulary.h"
#include "platform/recording.h"
#include "shell/mainwindownames.h"
#include "speech/pinyinspeaker.h"
#include "speech/tonemarktable.h"
#include "studycontrols.h"
#include "widgets/named.h"

#include <QCheckBox>
#include <QFrame>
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
constexpr char word[] = "hsk_nr";
constexpr char number[] = "hsk_xh";
constexpr char pinyin[] = "hsk_py";
constexpr char partOfSpeech[] = "hsk_cx";
constexpr char english[] = "hsk_english";
constexpr char previous[] = "hsk_pre";
constexpr char next[] = "hsk_next";
constexpr char inOrder[] = "radio_hsk1";
constexpr char random[] = "radio_hsk2";
constexpr char readAloud[] = "check_hsk1";
constexpr char manual[] = "radio_hsk3";
constexpr char automatic[] = "radio_hsk4";
// The name handed to StudyControls for its step timer.
constexpr char stepTimer[] = "Timer5";
} // namespace names

} // namespace

HskPage::HskPage(QWidget* page, const QString& vocabulary, core::ProgramFolder folder, platform::MediaPlayer& player,
                 speech::PinyinSpeaker& speaker)
    : QObject(page)
    , m_vocabulary(vocabulary)
    , m_folder(std::move(folder))
    , m_player(player)
    , m_speaker(speaker)
{
    // Rectangles are x, y, width and height in page pixels; the detail fields below share the left
    // edge 60 and width 245 that adaptToLanguage restores for Chinese captions.
    m_word = named<QPlainTextEdit>(names::word, page, {20, 20, 285, 110});
    QFont word(QStringLiteral("MS Song"));
    word.setPixelSize(44);
    m_word->setFont(word);
    m_word->setPlainText(QStringLiteral("学习"));
    // Centring is set on the document's default text option, so every paragraph of any later word
    // is centred, not just the sample text.
    QTextOption centred = m_word->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    m_word->document()->setDefaultTextOption(centred);

    QFont fieldFont(QStringLiteral("MS Song"));
    fieldFont.setPixelSize(16);
    const auto caption = [page](const char* name, const char* text, int top) {
        return captioned<QLabel>(name, QString::fromUtf8(text), page, {20, top + 4, 106, 22});
    };
    // Each caption sits 4 pixels below the top of its field, e.g. 154 for the field at 150, and
    // the rows are 40 pixels apart.
    m_details[0].label = caption("label_hsk1", "序号", 150);
    m_number = named<QLineEdit>(names::number, page, {60, 150, 245, 28});
    // Only the number is read-only; the other fields can be edited, but each step overwrites them.
    m_number->setReadOnly(true);
    m_number->setText(QStringLiteral("1"));
    m_details[1].label = caption("label_hsk2", "拼音", 190);
    m_pinyin = named<QLineEdit>(names::pinyin, page, {60, 190, 245, 28});
    m_pinyin->setText(QStringLiteral("xué xí"));
    m_details[2].label = caption("label_hsk3", "词性", 230);
    m_partOfSpeech = named<QLineEdit>(names::partOfSpeech, page, {60, 230, 245, 28});
    m_partOfSpeech->setText(QStringLiteral("动、名 ( v. 、n. )"));
    m_details[3].label = caption("label_hsk4", "英文", 270);
    m_english = named<QPlainTextEdit>(names::english, page, {60, 270, 245, 84});
    m_english->setPlainText(QStringLiteral("learn; study"));
    // All four fields must be in m_details before the font loop, which dereferences each one; the
    // same index pairs each field with its caption here and with its tick box below.
    m_details[0].field = m_number;
    m_details[1].field = m_pinyin;
    m_details[2].field = m_partOfSpeech;
    m_details[3].field = m_english;
    for (const Detail& detail : m_details)
        detail.field->setFont(fieldFont);

    StudyControls::Controls study;
    study.previous = captioned<QPushButton>(names::previous, QStringLiteral("上一个"), page, {60, 376, 110, 32});
    // Previous starts disabled because position 0 has no earlier word.
    study.previous->setEnabled(false);
    study.next = captioned<QPushButton>(names::next, QStringLiteral("下一个"), page, {195, 376, 110, 32});

    // The white frame is created before the groups it surrounds, so as an earlier sibling it is
    // drawn beneath them.
    auto* frame = named<QFrame>(::names::hsk::frame, page, {324, 12, 456, 380});
    // The id selector applies the rule to the frame alone, not to widgets placed inside it.
    frame->setStyleSheet(u'#' + frame->objectName()
                         + u" { background: white; border: 1px solid #C9C2B2; border-radius: 8px; }");
    // The group tops are 24, 114, 204 and 294: each group is 80 high with a 10-pixel gap, so the
    // last ends at 374, inside the frame's bottom at 392.
    const auto group = [page](const char* name, const char* title, int top) {
        return captioned<QGroupBox>(name, QString::fromUtf8(title), page, {333, top, 438, 80});
    };
    auto* order = group(::names::hsk::orderGroup, "学习顺序", 24);
    study.inOrder = captioned<QRadioButton>(names::inOrder, QStringLiteral("顺序显示"), order, {16, 26, 180, 22});
    study.inOrder->setChecked(true);
    study.random = captioned<QRadioButton>(names::random, QStringLiteral("随机显示"), order, {16, 52, 180, 22});

    auto* reading = group(::names::hsk::readingGroup, "朗读", 114);
    study.readAloud = captioned<QCheckBox>(names::readAloud, QStringLiteral("自动朗读"), reading, {16, 36, 180, 22});
    study.readAloud->setChecked(true);

    auto* mode = group(::names::hsk::modeGroup, "学习方式", 204);
    study.manual = captioned<QRadioButton>(names::manual, QStringLiteral("手动"), mode, {16, 26, 180, 22});
    study.manual->setChecked(true);
    study.automatic = captioned<QRadioButton>(names::automatic, QStringLiteral("自动"), mode, {16, 52, 180, 22});

    // StudyControls is a child of this object, so Qt deletes it with the page object.
    m_study = new StudyControls(study, names::stepTimer, this);
    // A negative delta shows the previous word; zero or a positive delta shows the next.
    connect(m_study, &StudyControls::stepRequested, this,
            [this](int delta) { delta < 0 ? showPrevious() : showNext(); });
    // The timer goes through automaticStep rather than showNext so that it can wait for pending
    // syllables.
    connect(m_study, &StudyControls::automaticStepDue, this, &HskPage::automaticStep);
    connect(m_study, &StudyControls::inOrderChosen, this, &HskPage::restartInOrder);

    auto* shown = group(::names::hsk::shownGroup, "显示", 294);
    // The tick boxes follow the order of m_details: number, pinyin, part of speech, English.
    constexpr std::pair<const char*, const char*> ticks[] = {
        {"check_hsk2", "序号"}, {"check_hsk3", "拼音"}, {"check_hsk4", "词性"}, {"check_hsk5", "英文"}};
    constexpr int lefts[] = {16, 106, 196, 340}; // room for "Part of speech"
    for (int i = 0; i < 4; ++i) {
        // The third box, part of speech, is 140 wide instead of 86, so it ends at 336 and the
        // fourth starts at 340 instead of 286.
        auto* tick = captioned<QCheckBox>(ticks[i].first, QString::fromUtf8(ticks[i].second), shown,
                                          {lefts[i], 36, i == 2 ? 140 : 86, 22});
        tick->setChecked(true);
        // Each lambda captures its own index, so a click toggles only the caption and field of
        // that detail.
        connect(tick, &QCheckBox::clicked, this, [this, i] { updateDetailVisibility(i); });
        m_details[i].tick = tick;
    }

    // The tone-mark table is kept as the text of a hidden control on the page.
    auto* toneMarks = named<QPlainTextEdit>("TntMemo8", page);
    toneMarks->setPlainText(speech::toneMarkTable());
    toneMarks->hide();
}

// Only x and width change, and each field keeps its own y and height. For English, 128 + 176 ends
// at 304 and for Chinese 60 + 245 ends at 305, so the right edges stay in line while English
// captions get 68 more pixels.
void HskPage::adaptToLanguage(language::Operation language)
{
    // English captions are wider than the Chinese ones the fields were placed for.
    int left = 0;
    int width = 0;
    switch (language) {
    case language::Operation::English:
        left = 128;
        width = 176;
        break;
    case language::Operation::SimplifiedChinese:
    case language::Operation::TraditionalChinese:
        left = 60;
        width = 245;
        break;
    // Japanese and None return before the loop, which leaves the fields where the last call put
    // them.
    case language::Operation::Japanese:
    case language::Operation::None:
        return;
    }
    for (const Detail& detail : m_details)
        detail.field->setGeometry(left, detail.field->y(), width, detail.field->height());
}

void HskPage::step(int delta)
{
    // HskSteps works out the new position from the current one, the direction and the random
    // choice, and reports whether the step reached an end.
    const HskSteps::Step step = HskSteps().step(m_position, delta, m_study->random());
    m_position = step.position;
    // Only the button facing the end that was reached is disabled. For example, stepping forward
    // onto the end disables next and enables previous, and a step that reaches no end enables
    // both.
    m_study->setPreviousEnabled(!(step.atEnd && delta < 0));
    m_study->setNextEnabled(!(step.atEnd && delta > 0));
}

void HskPage::showNext()
{
    // Ignored failures let showWord try each shorter stem; showPrevious reports the first failure
    // instead.
    step(+1);
    showWord(Failure::Ignored);
}

void HskPage::showPrevious()
{
    step(-1);
    showWord(Failure::Reported);
}

void HskPage::showWord(Failure failure)
{
    // Every field is replaced on each step, so any edits the user made are lost.
    const HskWord word = hskWord(m_vocabulary, m_position);
    m_number->setText(word.number);
    m_word->setPlainText(word.word);
    m_partOfSpeech->setText(word.partOfSpeech);
    m_pinyin->setText(word.pinyin);
    m_english->setPlainText(word.english);

    const bool readAloud = m_study->readAloud();
    const HskReading reading = hskReading(word.pinyin, readAloud);
    // Pending is set before any recording starts, and also when not reading aloud, so no syllables
    // of the word shown before stay pending.
    m_speaker.setPending(reading.pending);
    if (!readAloud)
        return;
    // Each shorter tail of the syllable the table knows gives another recording to try.
    const QStringList stems = speech::soundStems(reading.firstSyllable);
    for (const QString& stem : stems) {
        try {
            // Paths are data\mp3\<stem>.mp3 in the program's folder. The first stem whose
            // recording plays ends the search.
            platform::playRecording(m_player, m_folder.path(QString(u"data\\mp3\\" + stem + u".mp3")));
            return;
        } catch (const core::Error&) {
            // Reported failures stop at the first stem that cannot be played and do not try
            // shorter ones.
            if (failure == Failure::Reported) {
                m_speaker.setPending({}); // nothing plays, so nothing would hand the rest on
                throw;
            }
        }
    }
    // The rest of the word would wait for a recording that never ends, and automatic study with it.
    m_speaker.setPending({});
}

void HskPage::automaticStep()
{
    // While syllables of the current word are pending this tick is skipped, and each later
    // automaticStepDue checks again.
    if (m_speaker.pending().isEmpty())
        showNext();
}

void HskPage::restartInOrder()
{
    // Only the position is reset; the word on show stays until the next step.
    m_position = 1;
}

void HskPage::updateDetailVisibility(int index)
{
    // index is 0 to 3, as captured in the constructor; the label and field follow the tick box's
    // state at the moment of the click.
    const Detail& detail = m_details[index];
    detail.label->setVisible(detail.tick->isChecked());
    detail.field->setVisible(detail.tick->isChecked());
}

} // namespace characters
