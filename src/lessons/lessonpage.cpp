#include "lessonpage.h"

#include "content/fixedtexts.h"
#include "content/recording.h"
#include "content/textloader.h"
#include "core/error.h"
#include "platform/animationview.h"
#include "platform/messageboxes.h"
#include "sentenceview.h"
#include "widgets/named.h"
#include "widgets/picturebox.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace lessons {

using widgets::named;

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
    TntImage9 = new widgets::PictureBox(QStringLiteral("TntImage9"), QStringLiteral("class1"), page);
    TntImage9->setGeometry(13, 7, 553, 61);
    struct Tab {
        const char* name;
        QRect area;
        void (LessonPage::*click)();
    };
    const Tab tabs[] = {{"Img_kw", {17, 8, 109, 55}, &LessonPage::Img_kwClick},
                        {"Img_bj", {128, 8, 105, 55}, &LessonPage::Img_bjClick},
                        {"Img_sc", {239, 8, 110, 55}, &LessonPage::Img_scClick},
                        {"Img_write", {351, 8, 110, 55}, &LessonPage::Img_writeClick}};
    for (const Tab& tab : tabs) {
        auto* area = new widgets::PictureBox(QString::fromLatin1(tab.name), QString(), page);
        area->setGeometry(tab.area);
        onClick(area, [this, click = tab.click] { (this->*click)(); });
    }

    // Made after the strip, which it overlaps until the window is laid out: a list stays above pictures.
    Cmb_selectlesson = named<QComboBox>("Cmb_selectlesson", page, {384, 32, 182, 24});
    Cmb_selectlesson->setFont(pageFont());
    const QStringList titles = content::fixedLines(QStringLiteral("lessontitles.txt"));
    for (int n = 1; n <= titles.size(); ++n)
        Cmb_selectlesson->addItem(u"第" + QString::number(n) + u"课 " + titles[n - 1]);
    connect(Cmb_selectlesson, &QComboBox::activated, this, &LessonPage::Cmb_selectlessonChange);

    TntScrollBox1 = new SentenceView("TntScrollBox1", page, {19, 64, 542, 393});
    styleAsTextView(TntScrollBox1);
    Memo_bj = named<QPlainTextEdit>("Memo_bj", page, {19, 64, 390, 393});
    Memo_bj->setFrameShape(QFrame::NoFrame);
    Memo_bj->setReadOnly(true);
    Memo_bj->setFont(pageFont());
    Memo_bj->hide();
    ScrollBox_sc = new SentenceView("ScrollBox_sc", page, {19, 64, 543, 393});
    ScrollBox_sc->setFrameShape(QFrame::NoFrame);
    ScrollBox_sc->setFont(pageFont());
    QPalette white = ScrollBox_sc->content()->palette();
    white.setColor(QPalette::Window, Qt::white);
    ScrollBox_sc->content()->setPalette(white);
    ScrollBox_sc->hide();
    Tntbox_write = new SentenceView("Tntbox_write", page, {19, 64, 543, 393});
    styleAsTextView(Tntbox_write);
    Tntbox_write->hide();

    // The design-time speaker picture that the generated ones copy.
    auto* speaker = new widgets::PictureBox(QStringLiteral("TntImage6"), QStringLiteral("speaker"), page);
    speaker->resize(25, 25);
    speaker->hide();
}

QString LessonPage::lessonNumber() const
{
    return QString::number(Cmb_selectlesson->currentIndex() + 1);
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
    content::playRecording(m_player, lessonFile(suffix));
}

void LessonPage::playWord(int word)
{
    if (QLabel* label = m_wordLabels.value(word))
        markRed(label);
    play(u"-c" + QString::number(word) + u".mp3");
}

void LessonPage::showTab(int tab)
{
    TntImage9->setPicture(u"class" + QString::number(tab + 1));
    QWidget* const views[] = {TntScrollBox1, Memo_bj, ScrollBox_sc, Tntbox_write};
    for (int each = 0; each < 4; ++each)
        views[each]->setVisible(each == tab);
}

void LessonPage::img_lessonClick()
{
    Cmb_selectlessonChange();
}

void LessonPage::Img_kwClick()
{
    showTab(0);
}

void LessonPage::Img_bjClick()
{
    showTab(1);
}

void LessonPage::Img_scClick()
{
    showTab(2);
}

void LessonPage::Img_writeClick()
{
    showTab(3);
}

void LessonPage::clearViews()
{
    for (SentenceView* view : {TntScrollBox1, ScrollBox_sc, Tntbox_write})
        view->clear();
    m_lineLabels.clear();
    m_wordLabels.clear();
}

void LessonPage::Cmb_selectlessonChange()
{
    clearViews();
    QList<WritingEntry> writing;
    try {
        loadText();
        Memo_bj->setPlainText(content::loadFile(lessonFile(QStringLiteral("_bj.txt"))));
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
    const QStringList lines = readLessonLines(QStringLiteral(".txt"));
    m_lineLabels =
        TntScrollBox1->addSentenceBlocks(lines, Viewer::Lesson,
                                         {[this](QLabel* label) { ctlLabelClick(label); },
                                          [this](widgets::PictureBox* speaker) { myImageClick(speaker); }});
    TntScrollBox1->fit();
}

void LessonPage::loadNewWords()
{
    const QStringList lines = readLessonLines(QStringLiteral("_sc.txt"));
    QFont wordFont = ScrollBox_sc->font();
    wordFont.setFamily(QStringLiteral("Ms song"));
    QFont pinyinFont = ScrollBox_sc->font();
    pinyinFont.setFamily(QStringLiteral("Times New Roman"));
    for (int i = 0; i < lines.size(); ++i) {
        const LessonWord word = lessonWord(lines[i]);
        const int y = lessonWordTop(i);
        QLabel* wordLabel = ScrollBox_sc->addLabel(word.word, wordFont, {10, y}, i);
        onClick(wordLabel, [this, wordLabel] { scLabelClick(wordLabel); });
        m_wordLabels.append(wordLabel);
        QLabel* pinyin = ScrollBox_sc->addLabel(word.pinyin, pinyinFont, {wordLabel->width() + 20, y}, i);
        onClick(pinyin, [this, pinyin] { pyLabelClick(pinyin); });
        widgets::PictureBox* speaker =
            ScrollBox_sc->addSpeaker({wordLabel->width() + pinyin->width() + 30, y - 3}, i);
        onClick(speaker, [this, speaker] { scImageClick(speaker); });
    }
    ScrollBox_sc->fit();
}

QList<WritingEntry> LessonPage::loadWritingLabels()
{
    const QStringList lines = readLessonLines(QStringLiteral("_sz.txt"));
    QFont font = Tntbox_write->font();
    font.setFamily(QStringLiteral("Ms song"));
    font.setPointSize(15);
    QList<WritingEntry> entries;
    for (int j = 0; j < lines.size(); ++j) {
        entries.append(writingEntry(lines[j]));
        QLabel* label = Tntbox_write->addLabel(entries.last().label, font, writingPlace(j).label, j);
        onClick(label, [this, label] { scLabelClick(label); });
    }
    Tntbox_write->fit();
    return entries;
}

void LessonPage::playWritingAnimations(const QList<WritingEntry>& entries)
{
    const QString n = lessonNumber();
    for (int j = 0; j < entries.size(); ++j) {
        platform::AnimationView* view = m_animations.create(Tntbox_write->content());
        view->setGeometry({writingPlace(j).animation, animationSize});
        view->show();
        view->play(m_folder.path(QString(u"data/lesson/" + n + u'/' + entries[j].file)));
    }
    Tntbox_write->fit();
}

void LessonPage::ctlLabelClick(QLabel* sender)
{
    const int tag = tagOf(sender);
    if (tag <= 0)
        return;
    markRed(sender);
    if (tag == 1)
        TntScrollBox1->widen(sender);
    const QString suffix = u'-' + QString::number(tag - 1) + u".mp3";
    if (!QFileInfo::exists(lessonFile(suffix))) {
        showFileMissing(m_messages);
        return;
    }
    play(suffix);
}

void LessonPage::myImageClick(const widgets::PictureBox* sender)
{
    const int tag = tagOf(sender);
    if (QLabel* line = m_lineLabels.value(lineOfSpeaker(tag))) {
        markRed(line);
        TntScrollBox1->widen(line);
    }
    play(u'-' + QString::number(tag) + u".mp3");
}

void LessonPage::scLabelClick(QLabel* sender)
{
    if (!playsByWord(sender->text()))
        return;
    markRed(sender);
    play(u"-c" + QString::number(tagOf(sender)) + u".mp3");
}

void LessonPage::pyLabelClick(const QLabel* sender)
{
    playWord(tagOf(sender));
}

void LessonPage::scImageClick(const widgets::PictureBox* sender)
{
    playWord(tagOf(sender));
}

} // namespace lessons
