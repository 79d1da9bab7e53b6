#include "sentenceview.h"

#include "platform/messageboxes.h"
#include "widgets/picturebox.h"

#include <QLabel>
#include <QScrollBar>

namespace lessons {

using widgets::makeClickable;
using widgets::setTag;

namespace {

constexpr QSize speakerSize{25, 25};

} // namespace

SentenceView::SentenceView(const char* name, QWidget* page, QRect box)
    : QScrollArea(page)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(box);
    // The content fills the visible area and grows past it to its minimum size, which fit() sets.
    setWidgetResizable(true);
    setWidget(new QWidget);
}

QLabel* SentenceView::addLabel(const QString& caption, const QFont& font, QPoint at, int tag)
{
    auto* label = new QLabel(content());
    label->setTextFormat(Qt::PlainText); // the lesson's own text, never markup
    label->setText(caption);
    label->setFont(font);
    label->adjustSize();
    label->move(at);
    setTag(label, tag);
    label->show(); // the content may be visible already
    return label;
}

widgets::PictureBox* SentenceView::addSpeaker(QPoint at, int tag)
{
    auto* speaker = new widgets::PictureBox(QString(), QStringLiteral("speaker"), content());
    speaker->setGeometry({at, speakerSize});
    setTag(speaker, tag);
    speaker->show();
    return speaker;
}

QList<QLabel*> SentenceView::addSentenceBlocks(const QStringList& lines, Viewer viewer,
                                               const widgets::TaggedClicks& clicks)
{
    QList<QLabel*> table;
    table.reserve(lines.size());
    for (const LineLayout& line : sentenceBlocks(lines, viewer)) {
        QFont font = this->font();
        if (line.timesFont)
            font.setFamily(QStringLiteral("Times New Roman"));
        font.setPointSize(line.pointSize);
        font.setBold(line.bold);
        QLabel* label = addLabel(line.caption, font, {line.left, line.top}, line.tag);
        if (line.centred) {
            label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            label->resize(std::max(width(), label->width()), label->height());
            m_centred.append(label);
        }
        table.append(label);
        if (!line.playable)
            continue;
        makeClickable(label, [handler = clicks.label, label] { handler(label); });
        const QPoint speakerAt = line.role == LineRole::Title ? QPoint(titleSpeakerLeft(width()), line.top - 1)
                                                              : sentenceSpeakerAt(line, label->width());
        widgets::PictureBox* speaker = addSpeaker(speakerAt, line.sentence);
        makeClickable(speaker, [handler = clicks.picture, speaker] { handler(speaker); });
        if (line.role == LineRole::Title)
            m_titleSpeaker = speaker;
    }
    return table;
}

QList<QLabel*> SentenceView::addNewWords(const QStringList& lines, Viewer viewer, const NewWordClicks& clicks)
{
    QFont wordFont = font();
    wordFont.setFamily(QStringLiteral("Ms song"));
    QFont latinFont = font();
    latinFont.setFamily(QStringLiteral("Times New Roman"));
    // A handler that is set makes its control answer clicks, given the control itself.
    const auto answer = [](auto* control, const auto& handler) {
        if (handler)
            makeClickable(control, [handler, control] { handler(control); });
    };
    QList<QLabel*> table;
    table.reserve(lines.size());
    for (const NewWordLayout& row : newWordRows(lines, viewer)) {
        QLabel* word = addLabel(row.word, wordFont, {10, row.top}, row.tag);
        answer(word, clicks.word);
        table.append(word);
        int lineWidth = word->width();
        if (row.beside) {
            QLabel* beside = addLabel(*row.beside, latinFont, {word->width() + 20, row.top}, row.tag);
            answer(beside, clicks.beside);
            lineWidth += beside->width();
        }
        for (const StackedLabel& stacked : row.stacked)
            addLabel(stacked.caption, latinFont, {10, row.top + stacked.offset}, row.tag);
        answer(addSpeaker({lineWidth + 30, row.top - 3}, row.tag), clicks.speaker);
    }
    return table;
}

void SentenceView::widen(QLabel* label) const
{
    label->resize(width(), label->height());
}

void SentenceView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    for (QLabel* label : std::as_const(m_centred))
        label->resize(std::max(width(), label->sizeHint().width()), label->height());
    if (m_titleSpeaker)
        m_titleSpeaker->move(titleSpeakerLeft(width()), m_titleSpeaker->y());
}

void SentenceView::clear()
{
    m_centred.clear();
    m_titleSpeaker = nullptr;
    qDeleteAll(content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    content()->setMinimumSize(0, 0);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void SentenceView::fit()
{
    QSize needed;
    for (const QWidget* control : content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QRect box = control->geometry();
        if (const auto* label = qobject_cast<const QLabel*>(control); label && label->alignment() & Qt::AlignHCenter)
            box.setWidth(label->sizeHint().width());
        needed = needed.expandedTo({box.right() + 1, box.bottom() + 1});
    }
    content()->setMinimumSize(needed);
}

QFont pageFont()
{
    QFont font(QStringLiteral("MS Song"));
    font.setPixelSize(16);
    return font;
}

void markRed(QLabel* label)
{
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    label->setPalette(red);
}

void showFileMissing(platform::MessageBoxes& messages)
{
    messages.show(QStringLiteral("File does not exist."), QStringLiteral("Error"), platform::MessageBoxes::Icon::Error,
                  platform::MessageBoxes::Yes | platform::MessageBoxes::No);
}

} // namespace lessons
