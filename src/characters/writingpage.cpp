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

// The object names of the controls the page keeps.
namespace names {
constexpr char lessons[] = "TntComboBox1";
constexpr char animationArea[] = "ShockwaveFlash1";
constexpr char characters[] = "TntListBox4";
constexpr char penWidth[] = "SpinEdit1";
constexpr char penColour[] = "ColorBox1";
} // namespace names

// The standard colours of a colour box, in its order.
constexpr std::pair<const char*, QRgb> penColours[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},     {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF},
};

QIcon swatch(QRgb colour)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(QColor::fromRgb(colour));
    QPainter(&pixmap).drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

} // namespace

WritingPage::WritingPage(QWidget* page, const QString& soundNames, core::ProgramFolder folder,
                         platform::AnimationViews& animations, platform::FileDialogs& dialogs)
    : QObject(page)
    , m_soundNames(soundNames)
    , m_folder(std::move(folder))
    , m_animations(animations)
    , m_dialogs(dialogs)
{
    QFont heading(QStringLiteral("MS Song"));
    heading.setPixelSize(18);
    heading.setBold(true);
    captioned<QLabel>("lbl_sxys", QStringLiteral("书写演示"), page, {14, 40, 200, 24})->setFont(heading);
    captioned<QLabel>("lbl_sxlx", QStringLiteral("书写练习"), page, {400, 40, 200, 24})->setFont(heading);

    m_lessons = named<QComboBox>(names::lessons, page, {658, 8, 120, 26});
    for (const char* lesson :
         {"第一课", "第二课", "第三课", "第四课", "第五课", "第六课", "第七课", "第八课", "第九课", "第十课"})
        m_lessons->addItem(QString::fromUtf8(lesson));
    connect(m_lessons, &QComboBox::activated, this, &WritingPage::loadLesson);

    m_animationArea = named<QFrame>(names::animationArea, page, {14, 70, 353, 321});
    m_animationArea->setStyleSheet(
        QStringLiteral("#ShockwaveFlash1 { background: white; border: 1px solid #C9C2B2; }"));

    m_characters = named<QListWidget>(names::characters, page, {14, 400, 353, 112});
    m_characters->setFlow(QListView::LeftToRight);
    m_characters->setWrapping(true);
    m_characters->setGridSize({33, 34}); // ten columns, with room for a scroll bar
    m_characters->setCursor(Qt::PointingHandCursor);
    QFont characters(QStringLiteral("MS Song"));
    characters.setPixelSize(24);
    m_characters->setFont(characters);
    m_characters->addItems(QStringLiteral("一二三四五六七八九十百千万个上中下左右前后东西南北金木水")
                               .split(QString(), Qt::SkipEmptyParts));
    connect(m_characters, &QListWidget::itemClicked, this, &WritingPage::playSelectedCharacter);

    auto* padPanel = named<QFrame>("TntPanel11", page, {396, 66, 344, 329});
    padPanel->setStyleSheet(QStringLiteral("#TntPanel11 { background: white; border: 1px solid #C9C2B2; }"));
    m_pad = new DrawingPad({336, 321}, padPanel);
    m_pad->move(4, 4);

    captioned<QLabel>("label_xxhz1", QStringLiteral("大小"), page, {400, 410, 50, 24});
    m_penWidth = named<QSpinBox>(names::penWidth, page, {452, 408, 64, 28});
    m_penWidth->setRange(1, 20);
    m_penWidth->setValue(5);
    connect(m_penWidth, &QSpinBox::valueChanged, this, &WritingPage::applyPenWidth);
    captioned<QLabel>("label_xxhz2", QStringLiteral("颜色"), page, {540, 410, 50, 24});
    m_penColour = named<QComboBox>(names::penColour, page, {592, 408, 148, 28});
    for (const auto& [name, colour] : penColours)
        m_penColour->addItem(swatch(colour), QString::fromLatin1(name), QColor::fromRgb(colour));
    connect(m_penColour, &QComboBox::activated, this, &WritingPage::applyPenColour);

    connect(captioned<QPushButton>("button_xxhz1", QStringLiteral("清除"), page, {452, 452, 100, 32}),
            &QPushButton::clicked, this, &WritingPage::clearPad);
    connect(captioned<QPushButton>("button_xxhz2", QStringLiteral("保存"), page, {592, 452, 100, 32}),
            &QPushButton::clicked, this, &WritingPage::savePad);
}

void WritingPage::adaptToLanguage(language::Operation language)
{
    // The Chinese captions of the lessons are the design's; only English replaces them.
    if (language != language::Operation::English)
        return;
    m_lessons->clear();
    for (int lesson = 1; lesson <= 10; ++lesson)
        m_lessons->addItem(QStringLiteral("Lesson %1").arg(lesson));
    m_lessons->setCurrentIndex(0);
}

void WritingPage::play(const QString& relativePath)
{
    if (!m_view) {
        m_view = m_animations.create(m_animationArea);
        m_view->setGeometry(m_animationArea->rect());
        m_view->show();
    }
    m_view->play(m_folder.path(relativePath));
}

void WritingPage::enter()
{
    m_pad->resetPen();
    m_lessons->move(6, m_lessons->y());
    play(QStringLiteral("data\\swf\\zhong1_1.swf"));
}

void WritingPage::loadLesson()
{
    m_characters->clear();
    const QStringList lines = content::textLines(content::loadFile(m_folder.path(u"data\\swf\\xxhz.txt")));
    m_characters->addItems(lessonCharacters(lines, m_lessons->currentIndex()));
}

void WritingPage::playSelectedCharacter()
{
    const QListWidgetItem* selected = m_characters->currentItem();
    if (!selected)
        return;
    play(animationPath(animationName(m_soundNames, selected->text()), m_lessons->currentIndex()));
}

void WritingPage::applyPenWidth()
{
    m_pad->setPenWidth(m_penWidth->value());
}

void WritingPage::applyPenColour()
{
    m_pad->setPenColour(m_penColour->currentData().value<QColor>());
}

void WritingPage::clearPad()
{
    m_pad->clear();
}

void WritingPage::savePad()
{
    const std::optional<QString> name = m_dialogs.saveFileName(QStringLiteral("*.bmp"));
    if (!name)
        return;
    const QString path = *name + u".bmp"; // appended whatever the name ends with
    if (!m_pad->picture().save(path, "BMP"))
        throw core::Error(QStringLiteral("Cannot create file \"%1\".").arg(path));
}

} // namespace characters
