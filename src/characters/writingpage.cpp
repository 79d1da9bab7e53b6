#include "writingpage.h"

#include "content/textloader.h"
#include "core/error.h"
#include "drawingpad.h"
#include "platform/animationview.h"
#include "platform/filedialogs.h"
#include "widgets/named.h"
#include "writinglessons.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

namespace characters {

using widgets::captioned;
using widgets::named;

namespace {

// The standard colours of a colour box, in its order.
constexpr std::pair<const char*, QRgb> penColours[] = {
    {"Black", 0x000000}, {"Maroon", 0x800000}, {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},  {"Purple", 0x800080}, {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},   {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},  {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF}, {"White", 0xFFFFFF},
};

QIcon swatch(QRgb colour)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(QColor::fromRgb(colour));
    QPainter(&pixmap).drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

} // namespace

WritingPage::WritingPage(QWidget* page, const QString& txt_ws, core::ProgramFolder folder,
                         platform::AnimationViews& animations, platform::FileDialogs& dialogs)
    : QObject(page)
    , m_txt_ws(txt_ws)
    , m_folder(std::move(folder))
    , m_animations(animations)
    , m_dialogs(dialogs)
{
    QFont heading(QStringLiteral("MS Song"));
    heading.setPixelSize(18);
    heading.setBold(true);
    captioned<QLabel>("lbl_sxys", QStringLiteral("书写演示"), page, {14, 40, 200, 24})->setFont(heading);
    captioned<QLabel>("lbl_sxlx", QStringLiteral("书写练习"), page, {400, 40, 200, 24})->setFont(heading);

    TntComboBox1 = named<QComboBox>("TntComboBox1", page, {658, 8, 120, 26});
    for (const char* lesson : {"第一课", "第二课", "第三课", "第四课", "第五课", "第六课", "第七课", "第八课", "第九课", "第十课"})
        TntComboBox1->addItem(QString::fromUtf8(lesson));
    connect(TntComboBox1, &QComboBox::activated, this, &WritingPage::TntComboBox1Change);

    ShockwaveFlash1 = named<QFrame>("ShockwaveFlash1", page, {14, 70, 353, 321});
    ShockwaveFlash1->setStyleSheet(QStringLiteral("#ShockwaveFlash1 { background: white; border: 1px solid #C9C2B2; }"));

    TntListBox4 = named<QListWidget>("TntListBox4", page, {14, 400, 353, 112});
    TntListBox4->setFlow(QListView::LeftToRight);
    TntListBox4->setWrapping(true);
    TntListBox4->setGridSize({33, 34}); // ten columns, with room for a scroll bar
    TntListBox4->setCursor(Qt::PointingHandCursor);
    QFont characters(QStringLiteral("MS Song"));
    characters.setPixelSize(24);
    TntListBox4->setFont(characters);
    TntListBox4->addItems(QStringLiteral("一二三四五六七八九十百千万个上中下左右前后东西南北金木水").split(QString(), Qt::SkipEmptyParts));
    connect(TntListBox4, &QListWidget::itemClicked, this, &WritingPage::TntListBox4Click);
    TntListBox11 = named<QListWidget>("TntListBox11", page);
    TntListBox11->hide();

    auto* padPanel = named<QFrame>("TntPanel11", page, {396, 66, 344, 329});
    padPanel->setStyleSheet(QStringLiteral("#TntPanel11 { background: white; border: 1px solid #C9C2B2; }"));
    image_sx = new DrawingPad({336, 321}, padPanel);
    image_sx->move(4, 4);

    captioned<QLabel>("label_xxhz1", QStringLiteral("大小"), page, {400, 410, 50, 24});
    SpinEdit1 = named<QSpinBox>("SpinEdit1", page, {452, 408, 64, 28});
    SpinEdit1->setRange(1, 20);
    SpinEdit1->setValue(5);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &WritingPage::SpinEdit1Change);
    captioned<QLabel>("label_xxhz2", QStringLiteral("颜色"), page, {540, 410, 50, 24});
    ColorBox1 = named<QComboBox>("ColorBox1", page, {592, 408, 148, 28});
    for (const auto& [name, colour] : penColours)
        ColorBox1->addItem(swatch(colour), QString::fromLatin1(name), QColor::fromRgb(colour));
    connect(ColorBox1, &QComboBox::activated, this, &WritingPage::ColorBox1Change);

    connect(captioned<QPushButton>("button_xxhz1", QStringLiteral("清除"), page, {452, 452, 100, 32}),
            &QPushButton::clicked, this, &WritingPage::button_xxhz1Click);
    connect(captioned<QPushButton>("button_xxhz2", QStringLiteral("保存"), page, {592, 452, 100, 32}),
            &QPushButton::clicked, this, &WritingPage::button_xxhz2Click);
}

void WritingPage::play(const QString& relativePath)
{
    if (!m_view) {
        m_view = m_animations.create(ShockwaveFlash1);
        m_view->setGeometry(ShockwaveFlash1->rect());
        m_view->show();
    }
    m_view->play(m_folder.path(relativePath));
}

void WritingPage::Img_xxhzClick()
{
    image_sx->resetPen();
    TntComboBox1->move(6, TntComboBox1->y());
    play(QStringLiteral("data\\swf\\zhong1_1.swf"));
}

void WritingPage::TntComboBox1Change()
{
    TntListBox4->clear();
    TntListBox11->clear();
    TntListBox11->addItems(content::textLines(content::loadFile(m_folder.path(u"data\\swf\\xxhz.txt"))));
    QStringList lines;
    for (int i = 0; i < TntListBox11->count(); ++i)
        lines << TntListBox11->item(i)->text();
    TntListBox4->addItems(lessonCharacters(lines, TntComboBox1->currentIndex()));
}

void WritingPage::TntListBox4Click()
{
    const QListWidgetItem* selected = TntListBox4->currentItem();
    if (!selected)
        return;
    play(animationPath(animationName(m_txt_ws, selected->text()), TntComboBox1->currentIndex()));
}

void WritingPage::SpinEdit1Change()
{
    image_sx->setPenWidth(SpinEdit1->value());
}

void WritingPage::ColorBox1Change()
{
    image_sx->setPenColour(ColorBox1->currentData().value<QColor>());
}

void WritingPage::button_xxhz1Click()
{
    image_sx->clear();
}

void WritingPage::button_xxhz2Click()
{
    const std::optional<QString> name = m_dialogs.saveFileName(QStringLiteral("*.bmp"));
    if (!name)
        return;
    const QString path = *name + u".bmp"; // appended whatever the name ends with
    if (!image_sx->picture().save(path, "BMP"))
        throw core::Error(QStringLiteral("Cannot create file \"%1\".").arg(path));
}

} // namespace characters
