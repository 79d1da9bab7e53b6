/*
 * Builds the picture-card page and keeps its state in the widgets themselves: the number label
 * holds the card shown, the eight labels under the thumbnails hold the strip's cards, and both are
 * read back with toInt. The category box decides which folder every picture and list path points
 * into, and m_cards holds that category's lines, one per card. Choosing a thumbnail copies its
 * picture to the large one, while the previous and next card buttons read the picture file again
 * and throw when it is missing. Choosing a thumbnail and the two card buttons each end by reading
 * the card's pinyin aloud.
 */
#include "picturecardpage.h"

#include "content/textloader.h"
#include "core/error.h"
#include "picturecards.h"
#include "speech/pinyinspeaker.h"
#include "widgets/mouse.h"
#include "widgets/named.h"
#include "widgets/picturebox.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace characters {

using widgets::captioned;
using widgets::named;

namespace {

// The object names of the controls the page keeps.
namespace names {
constexpr char categories[] = "cmb_lb";
constexpr char picture[] = "img_tp";
constexpr char word[] = "lbl_tpmc";
constexpr char number[] = "lbl_js";
constexpr char english[] = "lbl_english";
constexpr char pinyin[] = "lbl_pinyin";
constexpr char thumbnailFrame[] = "sap_wk";
constexpr char previousEight[] = "btn_small_pre";
constexpr char nextEight[] = "btn_small_next";
constexpr char previousCard[] = "btn_ktsz_pre";
constexpr char nextCard[] = "btn_ktsz_next";
} // namespace names

// The x of each of the eight thumbnails; frameLefts gives the marker frame's x for each, which
// differs from the thumbnail's by at most two pixels.
constexpr int thumbnailLefts[8] = {52, 112, 172, 232, 292, 352, 412, 473};
constexpr int frameLefts[8] = {52, 112, 171, 230, 292, 350, 411, 471};

// The picture at `path`, or an empty one when the file is missing or unreadable.
QPixmap pictureOrEmpty(const QString& path)
{
    // A failed read gives a null image and so an empty pixmap, and nothing is thrown.
    return QPixmap::fromImage(QImageReader(path).read());
}

// The picture at `path`. Throws core::Error when it cannot be read.
QPixmap picture(const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    // The reader's error string goes into the error, so the message says why the file could not be
    // read.
    if (image.isNull())
        throw core::Error::cannotOpen(path, reader.errorString());
    return QPixmap::fromImage(image);
}

} // namespace

PictureCardPage::PictureCardPage(QWidget* page, core::ProgramFolder folder, speech::PinyinSpeaker& speaker,
                                 std::function<void()> reenterPage)
    : QObject(page)
    , m_folder(std::move(folder))
    , m_speaker(speaker)
{
    // Previous eight starts disabled because the strip opens at card 1.
    m_previousEight = named<QToolButton>(names::previousEight, page, {20, 24, 26, 34});
    m_previousEight->setArrowType(Qt::LeftArrow);
    m_previousEight->setEnabled(false);
    m_nextEight = named<QToolButton>(names::nextEight, page, {536, 24, 26, 34});
    m_nextEight->setArrowType(Qt::RightArrow);
    connect(m_previousEight, &QToolButton::clicked, this, &PictureCardPage::showPreviousEight);
    connect(m_nextEight, &QToolButton::clicked, this, &PictureCardPage::showNextEight);

    m_thumbnailFrame = named<QFrame>(names::thumbnailFrame, page, {frameLefts[0], 15, 59, 51});
    // The selector must match names::thumbnailFrame, the frame's object name. The marker stays
    // hidden until a thumbnail is chosen.
    m_thumbnailFrame->setStyleSheet(QStringLiteral("#sap_wk { border: 2px solid #C8553D; }"));
    m_thumbnailFrame->hide();
    // Thumbnails and their numbers run from k = 1 to 8 and are stored at k - 1; each click handler
    // captures its own k.
    for (int k = 1; k <= 8; ++k) {
        QLabel* thumbnail =
            named<QLabel>(qPrintable(QStringLiteral("img_small%1").arg(k)), page, {thumbnailLefts[k - 1], 16, 57, 49});
        thumbnail->setScaledContents(true);
        thumbnail->setCursor(Qt::PointingHandCursor);
        widgets::onMouse(thumbnail, {.click = [this, k] { chooseThumbnail(k); }});
        m_thumbnails[k - 1] = thumbnail;
        // The number labels start at 1 to 8 and later hold the strip's card numbers, which
        // stripNumber reads back.
        QLabel* number = captioned<QLabel>(qPrintable(QStringLiteral("lbl_small%1").arg(k)), QString::number(k), page,
                                           {thumbnailLefts[k - 1], 67, 57, 18});
        number->setAlignment(Qt::AlignHCenter);
        m_thumbnailNumbers[k - 1] = number;
    }
    // The marker is raised after the thumbnails are created, because later siblings are drawn on
    // top and would cover it.
    m_thumbnailFrame->raise();

    m_picture = named<QLabel>(names::picture, page, {60, 100, 273, 225});
    // Scaled contents stretch any picture to 273 by 225, just as the thumbnails stretch to 57 by
    // 49.
    m_picture->setScaledContents(true);
    m_word = captioned<QLabel>(names::word, QStringLiteral("苹果"), page, {60, 332, 273, 44});
    QFont word(QStringLiteral("MS Song"));
    word.setPixelSize(30);
    m_word->setFont(word);
    m_word->setAlignment(Qt::AlignCenter);
    // The callback is moved into the click handler; the page object keeps no copy of it.
    widgets::onMouse(m_word, {.click = std::move(reenterPage)});
    auto* speakerPicture = new widgets::PictureBox(QStringLiteral("TntImage8"), QStringLiteral("speaker"), page);
    speakerPicture->setGeometry(64, 336, 36, 36);
    speakerPicture->setCursor(Qt::PointingHandCursor);
    widgets::onMouse(speakerPicture, {.click = [this] { readCard(); }});

    QFont details(QStringLiteral("MS Song"));
    details.setPixelSize(18);
    // Each detail gets a caption at x 372 and a value label at x 486. Only the value label gets
    // the larger font and is returned.
    const auto detail = [page, &details](const char* caption, const char* text, const char* name, const char* value,
                                         int top) {
        captioned<QLabel>(caption, QString::fromUtf8(text), page, {372, top, 110, 26});
        auto* label = captioned<QLabel>(name, QString::fromUtf8(value), page, {486, top, 280, 26});
        label->setFont(details);
        return label;
    };
    m_number = detail("ktsz_xh", "序号", names::number, "1", 130);
    m_english = detail("ktsz_english", "英语", names::english, "Apple", 170);
    m_pinyin = detail("ktsz_py", "拼音", names::pinyin, "píng guǒ ", 210);

    // Previous card starts disabled because card 1 is shown first.
    m_previousCard = captioned<QPushButton>(names::previousCard, QStringLiteral("上一个"), page, {60, 390, 110, 32});
    m_previousCard->setEnabled(false);
    m_nextCard = captioned<QPushButton>(names::nextCard, QStringLiteral("下一个"), page, {223, 390, 110, 32});
    connect(m_previousCard, &QPushButton::clicked, this, &PictureCardPage::showPreviousCard);
    connect(m_nextCard, &QPushButton::clicked, this, &PictureCardPage::showNextCard);

    captioned<QLabel>("ktsz_lb", QStringLiteral("类别"), page, {590, 20, 170, 20});
    m_categories = named<QComboBox>(names::categories, page, {590, 42, 170, 26});
    // activated is emitted only on a user's choice, so setCurrentIndex in fillAtStart does not
    // load a category.
    connect(m_categories, &QComboBox::activated, this, &PictureCardPage::loadCategory);
}

void PictureCardPage::fillAtStart(const QStringList& categories, const QStringList& cards)
{
    m_categories->clear();
    m_categories->addItems(categories);
    m_categories->setCurrentIndex(0);
    m_cards = cards;
    // The cards at start are always those of the first category, fruit.
    for (int k = 1; k <= 8; ++k) {
        const QString path = m_folder.path(cardPicturePath(QStringLiteral("fruit"), k));
        m_thumbnails[k - 1]->setPixmap(pictureOrEmpty(path));
    }
    // The large picture copies thumbnail 1 instead of reading the file again. The number, word,
    // English and pinyin keep the values the constructor set.
    m_picture->setPixmap(m_thumbnails[0]->pixmap());
    // Paging on past the last card would show cards that do not exist.
    m_nextEight->setEnabled(m_cards.size() > 8);
}

int PictureCardPage::cardNumber() const
{
    // Returns 0 when the label's text is not a number.
    return m_number->text().toInt();
}

int PictureCardPage::stripNumber(int k) const
{
    // k must be 1 to 8; after setStrip(9), for example, stripNumber(8) is 16.
    return m_thumbnailNumbers[k - 1]->text().toInt();
}

QString PictureCardPage::category() const
{
    return m_categories->currentText();
}

QString PictureCardPage::picturePath(int n) const
{
    // The path follows the category box's current text, so it points into whichever category is
    // selected.
    return m_folder.path(cardPicturePath(category(), n));
}

void PictureCardPage::setStrip(int first)
{
    // A strip starting at first covers first to first + 7; thumbnails past the last card stay
    // empty and nothing is thrown.
    for (int k = 1; k <= 8; ++k) {
        m_thumbnailNumbers[k - 1]->setText(QString::number(first + k - 1));
        m_thumbnails[k - 1]->setPixmap(pictureOrEmpty(picturePath(first + k - 1)));
    }
}

void PictureCardPage::fillCard(int n)
{
    m_number->setText(QString::number(n));
    // QList::value gives an empty line for a number outside m_cards, so the fields come out empty
    // instead of reading past the list.
    const CardFields fields = cardFields(m_cards.value(n - 1));
    m_word->setText(fields.word);
    m_english->setText(fields.english);
    m_pinyin->setText(fields.pinyin);
}

void PictureCardPage::readCard()
{
    // Reads the pinyin label's text, so it reads whatever the last fillCard put there.
    m_speaker.speak(m_pinyin->text());
}

void PictureCardPage::loadCategory()
{
    m_number->setText(QStringLiteral("1"));
    // loadFile throws on a missing list before the picture, word or strip change.
    m_cards = content::textLines(content::loadFile(m_folder.path(cardListPath(category()))));
    m_picture->setPixmap(picture(picturePath(1)));
    m_word->setText(cardFields(m_cards.value(0)).word);
    setStrip(1);
    // chooseThumbnail(1) marks the first thumbnail, fills card 1's details, sets the card buttons
    // and reads the card aloud; the paging buttons are reset after it.
    chooseThumbnail(1);
    m_previousEight->setEnabled(false);
    // For example, a list of 8 cards leaves next eight disabled, and one of 9 enables it.
    m_nextEight->setEnabled(m_cards.size() > 8);
}

void PictureCardPage::chooseThumbnail(int k)
{
    const int s = stripNumber(k);
    // The first thumbnail is always accepted. Any other thumbnail whose card picture is missing is
    // ignored, which leaves the card shown and the marker unchanged.
    if (k > 1 && !QFileInfo::exists(picturePath(s)))
        return;
    // Only x moves; the marker keeps its y of 15.
    m_thumbnailFrame->move(frameLefts[k - 1], m_thumbnailFrame->y());
    m_thumbnailFrame->show();
    m_picture->setPixmap(m_thumbnails[k - 1]->pixmap());
    fillCard(s);
    const qsizetype count = m_cards.size();
    // With 20 cards: thumbnail 1 showing card 17 enables next and disables previous, thumbnail 3
    // showing card 19 enables previous, and thumbnail 4 showing card 20 disables next.
    if (k == 1) {
        // Never past the last card, even when it is the first of its strip.
        m_nextCard->setEnabled(s < count);
        m_previousCard->setEnabled(false);
    } else if (s < count) {
        m_previousCard->setEnabled(true);
    } else {
        m_nextCard->setEnabled(false);
    }
    readCard();
}

void PictureCardPage::showNextCard()
{
    // The marker is hidden because the card shown is no longer tied to a thumbnail choice.
    m_thumbnailFrame->hide();
    const int n = cardNumber() + 1;
    m_number->setText(QString::number(n));
    // The picture is read from its file rather than taken from the strip, so a card outside the
    // current strip still shows; a missing file throws here.
    m_picture->setPixmap(picture(picturePath(n)));
    fillCard(n);
    // With 20 cards, stepping to 20 disables next, and stepping to any lower number enables
    // previous.
    if (n < m_cards.size())
        m_previousCard->setEnabled(true);
    else
        m_nextCard->setEnabled(false);
    readCard();
}

void PictureCardPage::showPreviousCard()
{
    m_thumbnailFrame->hide();
    const int n = cardNumber() - 1;
    m_number->setText(QString::number(n));
    m_picture->setPixmap(picture(picturePath(n)));
    fillCard(n);
    // Reaching card 1 disables previous; any other card enables next.
    if (n == 1)
        m_previousCard->setEnabled(false);
    else
        m_nextCard->setEnabled(true);
    readCard();
}

void PictureCardPage::showNextEight()
{
    // a is the last card of the current strip, e.g. 8 for the strip 1 to 8.
    const int a = stripNumber(8);
    m_thumbnailFrame->hide();
    m_previousEight->setEnabled(true);
    // The new strip covers a + 1 to a + 8. The picture of a + 9, the first card of the strip after
    // that, decides whether paging on stays possible: for a = 8 it checks card 17.
    if (!QFileInfo::exists(picturePath(a + 9)))
        m_nextEight->setEnabled(false);
    setStrip(a + 1);
    // Shows the new strip's first card, which also sets the card buttons through chooseThumbnail.
    chooseThumbnail(1);
}

void PictureCardPage::showPreviousEight()
{
    const int a = stripNumber(8);
    m_thumbnailFrame->hide();
    m_nextEight->setEnabled(true);
    // a - 15 is the first card of the strip before: from the strip 9 to 16, a is 16 and the new
    // strip starts at 1.
    setStrip(a - 15);
    // Only the strip changes; the large card and its details stay as they were.
    if (stripNumber(1) == 1)
        m_previousEight->setEnabled(false);
}

} // namespace characters
