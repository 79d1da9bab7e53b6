#include "lessonpage.h"

#include "content/fixedtexts.h"
#include "content/textloader.h"
#include "core/error.h"
#include "platform/animationview.h"
#include "platform/messageboxes.h"
#include "platform/recording.h"
#include "sentenceview.h"
#include "shell/mainwindownames.h"
#include "widgets/named.h"
#include "widgets/picturebox.h"
#include "widgets/tabstrip.h"
#include "widgets/taggedclicks.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace lessons {

using widgets::makeClickable;
using widgets::named;
using widgets::tagOf;

namespace {

constexpr QSize animationSize{180, 180};

// The text and writing views: the system's light 3D colour behind black text, scrolled a line at
// a time.
void styleAsTextView(SentenceView* view)
{
    QFont font(QStringLiteral("MS Song"));
    font.setPixelSize(15);
    view->setFont(font);
    QPalette colours = view->content()->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Light));
    colours.setColor(QPalette::WindowText, Qt::black);
    view->content()->setPalette(colours);
    view->verticalScrollBar()->setSingleStep(35);
    view->verticalScrollBar()->setTracking(true);
}

} // namespace

LessonPage::LessonPage(QWidget* page, core::ProgramFolder folder, platform::MediaPlayer& player,
                       platform::MessageBoxes& messages, platform::AnimationViews& animations)
    : QObject(page)
    , m_folder(std::move(folder))
    , m_player(player)
    , m_messages(messages)
    , m_animations(animations)
{
    m_tabs = new widgets::TabStrip(page, "TntImage9", QStringLiteral("class"), {13, 7, 553, 61},
                                   {{"Img_kw", {17, 8, 109, 55}},
                                    {"Img_bj", {128, 8, 105, 55}},
                                    {"Img_sc", {239, 8, 110, 55}},
                                    {"Img_write", {351, 8, 110, 55}}});

    // Made after the strip, which it overlaps until the window is laid out: a list stays above pictures.
    m_lessonChoice = named<QComboBox>(names::lessons::lessonChoice, page, {384, 32, 182, 24});
    m_lessonChoice->setFont(pageFont());
    const QStringList titles = content::fixedLines(QStringLiteral("lessontitles.txt"));
    for (int n = 1; n <= titles.size(); ++n)
        m_lessonChoice->addItem(u"第" + QString::number(n) + u"课 " + titles[n - 1]);
    connect(m_lessonChoice, &QComboBox::activated, this, &LessonPage::loadSelectedLesson);

    m_text = new SentenceView(names::lessons::text, page, {19, 64, 542, 393});
    styleAsTextView(m_text);
    m_background = named<QPlainTextEdit>(names::lessons::background, page, {19, 64, 390, 393});
    m_background->setFrameShape(QFrame::NoFrame);
    m_background->setReadOnly(true);
    m_background->setFont(pageFont());
    m_newWords = new SentenceView(names::lessons::newWords, page, {19, 64, 543, 393});
    m_newWords->setFrameShape(QFrame::NoFrame);
    m_newWords->setFont(pageFont());
    QPalette white = m_newWords->content()->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_newWords->content()->setPalette(white);
    m_writing = new SentenceView(names::lessons::writing, page, {19, 64, 543, 393});
    styleAsTextView(m_writing);
    m_tabs->setViews({m_text, m_background, m_newWords, m_writing});

    // The design-time speaker picture that the generated ones copy.
    auto* speaker = new widgets::PictureBox(QStringLiteral("TntImage6"), QStringLiteral("speaker"), page);
    speaker->resize(25, 25);
    speaker->hide();
}

QString LessonPage::lessonNumber() const
{
    return QString::number(m_lessonChoice->currentIndex() + 1);
}

QString LessonPage::lessonFile(const QString& suffix) const
{
    const QString n = lessonNumber();
    return m_folder.path(QString(u"data\\lesson\\" + n + u'\\' + n + suffix));
}

QStringList LessonPage::readLessonLines(const QString& suffix) const
{
    return content::textLines(content::loadFile(lessonFile(suffix)));
}

void LessonPage::play(const QString& suffix)
{
    platform::playRecording(m_player, lessonFile(suffix));
}

void LessonPage::playWord(int word)
{
    if (QLabel* label = m_wordLabels.value(word))
        markRed(label);
    play(u"-c" + QString::number(word) + u".mp3");
}

void LessonPage::enter()
{
    loadSelectedLesson();
}

void LessonPage::showText()
{
    m_tabs->choose(0);
}

void LessonPage::showBackground()
{
    m_tabs->choose(1);
}

void LessonPage::showNewWords()
{
    m_tabs->choose(2);
}

void LessonPage::showWriting()
{
    m_tabs->choose(3);
}

void LessonPage::clearViews()
{
    for (SentenceView* view : {m_text, m_newWords, m_writing})
        view->clear();
    m_lineLabels.clear();
    m_wordLabels.clear();
}

void LessonPage::loadSelectedLesson()
{
    clearViews();
    QList<WritingEntry> writing;
    try {
        loadText();
        m_background->setPlainText(content::loadFile(lessonFile(QStringLiteral("_bj.txt"))));
        loadNewWords();
        writing = loadWritingLabels();
    } catch (const core::Error&) {
        showFileMissing(m_messages);
        return;
    }
    playWritingAnimations(writing);
}

void LessonPage::loadText()
{
    m_lineLabels = m_text->addSentenceBlocks(readLessonLines(QStringLiteral(".txt")), Viewer::Lesson,
                                             {[this](QLabel* line) { playTextLine(line); },
                                              [this](widgets::PictureBox* speaker) { playTextSpeaker(speaker); }});
    m_text->fit();
}

void LessonPage::loadNewWords()
{
    const auto playByTag = [this](const QWidget* control) { playNewWordOf(control); };
    m_wordLabels = m_newWords->addNewWords(readLessonLines(QStringLiteral("_sc.txt")), Viewer::Lesson,
                                           {[this](QLabel* label) { playWordLabel(label); }, playByTag, playByTag});
    m_newWords->fit();
}

QList<WritingEntry> LessonPage::loadWritingLabels()
{
    const QStringList lines = readLessonLines(QStringLiteral("_sz.txt"));
    QFont font = m_writing->font();
    font.setFamily(QStringLiteral("Ms song"));
    font.setPointSize(15);
    QList<WritingEntry> entries;
    for (int j = 0; j < lines.size(); ++j) {
        entries.append(writingEntry(lines[j]));
        QLabel* label = m_writing->addLabel(entries.last().label, font, writingPlace(j).label, j);
        makeClickable(label, [this, label] { playWordLabel(label); });
    }
    m_writing->fit();
    return entries;
}

void LessonPage::playWritingAnimations(const QList<WritingEntry>& entries)
{
    const QString n = lessonNumber();
    for (int j = 0; j < entries.size(); ++j) {
        platform::AnimationView* view = m_animations.create(m_writing->content());
        view->setGeometry({writingPlace(j).animation, animationSize});
        view->show();
        view->play(m_folder.path(QString(u"data/lesson/" + n + u'/' + entries[j].file)));
    }
    m_writing->fit();
}

void LessonPage::playTextLine(QLabel* line)
{
    const int tag = tagOf(line);
    if (tag <= 0)
        return;
    markRed(line);
    if (tag == 1)
        m_text->widen(line);
    const QString suffix = u'-' + QString::number(tag - 1) + u".mp3";
    if (!QFileInfo::exists(lessonFile(suffix))) {
        showFileMissing(m_messages);
        return;
    }
    play(suffix);
}

void LessonPage::playTextSpeaker(const widgets::PictureBox* speaker)
{
    const int tag = tagOf(speaker);
    if (QLabel* line = m_lineLabels.value(lineOfSpeaker(tag))) {
        markRed(line);
        m_text->widen(line);
    }
    play(u'-' + QString::number(tag) + u".mp3");
}

void LessonPage::playWordLabel(QLabel* label)
{
    if (!playsByWord(label->text()))
        return;
    markRed(label);
    play(u"-c" + QString::number(tagOf(label)) + u".mp3");
}

void LessonPage::playNewWordOf(const QWidget* control)
{
    playWord(tagOf(control));
}

} // namespace lessons
