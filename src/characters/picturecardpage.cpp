#include "picturecardpage.h"

#include "content/textloader.h"
#include "core/error.h"
#include "picturecards.h"
#include "pinyin/pinyinspeaker.h"
#include "widgets/mouse.h"
#include "widgets/named.h"
#include "widgets/picturebox.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace characters {

using widgets::captioned;
using widgets::named;

namespace {

constexpr int thumbnailLefts[8] = {52, 112, 172, 232, 292, 352, 412, 473};
constexpr int frameLefts[8] = {52, 112, 171, 230, 292, 350, 411, 471};

// The picture at `path`, or an empty one when the file is missing or unreadable.
QPixmap pictureOrEmpty(const QString& path)
{
    return QPixmap::fromImage(QImageReader(path).read());
}

// The picture at `path`. Throws core::Error when it cannot be read.
QPixmap picture(const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        throw core::Error::cannotOpen(path, reader.errorString());
    return QPixmap::fromImage(image);
}

} // namespace

PictureCardPage::PictureCardPage(QWidget* page, core::ProgramFolder folder, pinyin::PinyinSpeaker& speaker,
                                 std::function<void()> reenterPage)
    : QObject(page)
    , m_folder(std::move(folder))
    , m_speaker(speaker)
{
    btn_small_pre = named<QToolButton>("btn_small_pre", page, {20, 24, 26, 34});
    btn_small_pre->setArrowType(Qt::LeftArrow);
    btn_small_pre->setEnabled(false);
    btn_small_next = named<QToolButton>("btn_small_next", page, {536, 24, 26, 34});
    btn_small_next->setArrowType(Qt::RightArrow);
    connect(btn_small_pre, &QToolButton::clicked, this, &PictureCardPage::btn_small_preClick);
    connect(btn_small_next, &QToolButton::clicked, this, &PictureCardPage::btn_small_nextClick);

    sap_wk = named<QFrame>("sap_wk", page, {frameLefts[0], 15, 59, 51});
    sap_wk->setStyleSheet(QStringLiteral("#sap_wk { border: 2px solid #C8553D; }"));
    sap_wk->hide();
    for (int k = 1; k <= 8; ++k) {
        QLabel* thumbnail = named<QLabel>(qPrintable(QStringLiteral("img_small%1").arg(k)), page,
                                          {thumbnailLefts[k - 1], 16, 57, 49});
        thumbnail->setScaledContents(true);
        thumbnail->setCursor(Qt::PointingHandCursor);
        widgets::onMouse(thumbnail, {.click = [this, k] { img_smallClick(k); }});
        img_small[k - 1] = thumbnail;
        lbl_small[k - 1] = captioned<QLabel>(qPrintable(QStringLiteral("lbl_small%1").arg(k)), QString::number(k),
                                             page, {thumbnailLefts[k - 1], 67, 57, 18});
        lbl_small[k - 1]->setAlignment(Qt::AlignHCenter);
    }
    sap_wk->raise();

    img_tp = named<QLabel>("img_tp", page, {60, 100, 273, 225});
    img_tp->setScaledContents(true);
    lbl_tpmc = captioned<QLabel>("lbl_tpmc", QStringLiteral("苹果"), page, {60, 332, 273, 44});
    QFont word(QStringLiteral("MS Song"));
    word.setPixelSize(30);
    lbl_tpmc->setFont(word);
    lbl_tpmc->setAlignment(Qt::AlignCenter);
    widgets::onMouse(lbl_tpmc, {.click = std::move(reenterPage)});
    auto* speakerPicture = new widgets::PictureBox(QStringLiteral("TntImage8"), QStringLiteral("speaker"), page);
    speakerPicture->setGeometry(64, 336, 36, 36);
    speakerPicture->setCursor(Qt::PointingHandCursor);
    widgets::onMouse(speakerPicture, {.click = [this] { TntImage8Click(); }});

    QFont details(QStringLiteral("MS Song"));
    details.setPixelSize(18);
    const auto detail = [page, &details](const char* caption, const char* text, const char* name, const char* value,
                                         int top) {
        captioned<QLabel>(caption, QString::fromUtf8(text), page, {372, top, 110, 26});
        auto* label = captioned<QLabel>(name, QString::fromUtf8(value), page, {486, top, 280, 26});
        label->setFont(details);
        return label;
    };
    lbl_js = detail("ktsz_xh", "序号", "lbl_js", "1", 130);
    lbl_english = detail("ktsz_english", "英语", "lbl_english", "Apple", 170);
    lbl_pinyin = detail("ktsz_py", "拼音", "lbl_pinyin", "píng guǒ ", 210);

    btn_ktsz_pre = captioned<QPushButton>("btn_ktsz_pre", QStringLiteral("上一个"), page, {60, 390, 110, 32});
    btn_ktsz_pre->setEnabled(false);
    btn_ktsz_next = captioned<QPushButton>("btn_ktsz_next", QStringLiteral("下一个"), page, {223, 390, 110, 32});
    connect(btn_ktsz_pre, &QPushButton::clicked, this, &PictureCardPage::btn_ktsz_preClick);
    connect(btn_ktsz_next, &QPushButton::clicked, this, &PictureCardPage::btn_ktsz_nextClick);

    captioned<QLabel>("ktsz_lb", QStringLiteral("类别"), page, {590, 20, 170, 20});
    cmb_lb = named<QComboBox>("cmb_lb", page, {590, 42, 170, 26});
    connect(cmb_lb, &QComboBox::activated, this, &PictureCardPage::cmb_lbChange);

    lst_js = named<QListWidget>("lst_js", page);
    lst_js->hide();
}

void PictureCardPage::fillAtStart(const QStringList& categories, const QStringList& cards)
{
    cmb_lb->clear();
    cmb_lb->addItems(categories);
    cmb_lb->setCurrentIndex(0);
    lst_js->clear();
    lst_js->addItems(cards);
    // The cards at start are always those of the first category, fruit.
    for (int k = 1; k <= 8; ++k)
        img_small[k - 1]->setPixmap(pictureOrEmpty(m_folder.path(cardPicturePath(QStringLiteral("fruit"), k))));
    img_tp->setPixmap(img_small[0]->pixmap());
    // Paging on past the last card would show cards that do not exist.
    btn_small_next->setEnabled(lst_js->count() > 8);
}

int PictureCardPage::cardNumber() const
{
    return lbl_js->text().toInt();
}

int PictureCardPage::stripNumber(int k) const
{
    return lbl_small[k - 1]->text().toInt();
}

QString PictureCardPage::category() const
{
    return cmb_lb->currentText();
}

QString PictureCardPage::picturePath(int n) const
{
    return m_folder.path(cardPicturePath(category(), n));
}

void PictureCardPage::setStrip(int first)
{
    for (int k = 1; k <= 8; ++k) {
        lbl_small[k - 1]->setText(QString::number(first + k - 1));
        img_small[k - 1]->setPixmap(pictureOrEmpty(picturePath(first + k - 1)));
    }
}

void PictureCardPage::fillCard(int n)
{
    lbl_js->setText(QString::number(n));
    const QListWidgetItem* line = lst_js->item(n - 1);
    const CardFields fields = cardFields(line ? line->text() : QString());
    lbl_tpmc->setText(fields.word);
    lbl_english->setText(fields.english);
    lbl_pinyin->setText(fields.pinyin);
}

void PictureCardPage::readCard()
{
    m_speaker.SpeakPinyin(lbl_pinyin->text());
}

void PictureCardPage::cmb_lbChange()
{
    lbl_js->setText(QStringLiteral("1"));
    const QStringList lines = content::textLines(content::loadFile(m_folder.path(cardListPath(category()))));
    lst_js->clear();
    lst_js->addItems(lines);
    img_tp->setPixmap(picture(picturePath(1)));
    lbl_tpmc->setText(cardFields(lines.value(0)).word);
    setStrip(1);
    img_smallClick(1);
    btn_small_pre->setEnabled(false);
    btn_small_next->setEnabled(lst_js->count() > 8);
}

void PictureCardPage::img_smallClick(int k)
{
    const int s = stripNumber(k);
    if (k > 1 && !QFileInfo::exists(picturePath(s)))
        return;
    sap_wk->move(frameLefts[k - 1], sap_wk->y());
    sap_wk->show();
    img_tp->setPixmap(img_small[k - 1]->pixmap());
    fillCard(s);
    const int count = lst_js->count();
    if (k == 1) {
        // Never past the last card, even when it is the first of its strip.
        btn_ktsz_next->setEnabled(s < count);
        btn_ktsz_pre->setEnabled(false);
    } else if (s < count) {
        btn_ktsz_pre->setEnabled(true);
    } else {
        btn_ktsz_next->setEnabled(false);
    }
    readCard();
}

void PictureCardPage::btn_ktsz_nextClick()
{
    sap_wk->hide();
    const int n = cardNumber() + 1;
    lbl_js->setText(QString::number(n));
    img_tp->setPixmap(picture(picturePath(n)));
    fillCard(n);
    if (n < lst_js->count())
        btn_ktsz_pre->setEnabled(true);
    else
        btn_ktsz_next->setEnabled(false);
    readCard();
}

void PictureCardPage::btn_ktsz_preClick()
{
    sap_wk->hide();
    const int n = cardNumber() - 1;
    lbl_js->setText(QString::number(n));
    img_tp->setPixmap(picture(picturePath(n)));
    fillCard(n);
    if (n == 1)
        btn_ktsz_pre->setEnabled(false);
    else
        btn_ktsz_next->setEnabled(true);
    readCard();
}

void PictureCardPage::btn_small_nextClick()
{
    const int a = stripNumber(8);
    sap_wk->hide();
    btn_small_pre->setEnabled(true);
    if (!QFileInfo::exists(picturePath(a + 9)))
        btn_small_next->setEnabled(false);
    setStrip(a + 1);
    img_smallClick(1);
}

void PictureCardPage::btn_small_preClick()
{
    const int a = stripNumber(8);
    sap_wk->hide();
    btn_small_next->setEnabled(true);
    setStrip(a - 15);
    if (stripNumber(1) == 1)
        btn_small_pre->setEnabled(false);
}

void PictureCardPage::TntImage8Click()
{
    readCard();
}

} // namespace characters
