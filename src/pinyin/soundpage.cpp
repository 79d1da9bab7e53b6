#include "soundpage.h"

#include "core/error.h"
#include "platform/messageboxes.h"
#include "platform/recording.h"
#include "shell/mainwindownames.h"
#include "soundtables.h"
#include "widgets/mouse.h"
#include "widgets/named.h"
#include "widgets/picturebox.h"

#include <QFrame>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace pinyin {

namespace {

// The control names of the two pages, in the same roles.
struct Names {
    const char* grid;
    const char* letter;
    const char* character;
    const char* speaker;
    const char* picture;
    const char* description;
    const char* panel;
    const char* button;
    const char* progress;
    const char* characters; ///< the hidden list of representative characters
};

constexpr Names initialsNames{names::initials::grid,
                              "TntLabel4",
                              "TntLabel5",
                              "Image5",
                              names::initials::picture,
                              names::initials::description,
                              names::initials::panel,
                              names::initials::lessonButton,
                              names::initials::lessonProgress,
                              "TntListBox12"};
constexpr Names finalsNames{names::finals::grid,
                            "lbl_ymzm",
                            "TntLabel7",
                            "TntImage15",
                            names::finals::picture,
                            names::finals::description,
                            names::finals::panel,
                            names::finals::lessonButton,
                            names::finals::lessonProgress,
                            "TntListBox13"};

// The cell font: 19 px Times New Roman, made smaller until the widest item (uang, ueng) fits its
// column whole. The cell draws its text inside a margin on each side and the grid line, and the
// serif faces found here are wider than the grid was drawn for.
QFont cellFont(const QTableWidget& grid, const QList<SoundItem>& items)
{
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const int room = grid.horizontalHeader()->defaultSectionSize() - 2 * margin - (grid.showGrid() ? 1 : 0);
    QFont font(QStringLiteral("Times New Roman"));
    for (int size = 19; size > 8; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (std::ranges::all_of(items, [&](const SoundItem& item) {
                return metrics.horizontalAdvance(QString::fromUtf16(item.text)) <= room;
            }))
            break;
    }
    return font;
}

} // namespace

SoundPage::SoundPage(Kind kind, QWidget* page, core::ProgramFolder folder, platform::MediaPlayer& player,
                     platform::MessageBoxes& messages)
    : QObject(page)
    , m_kind(kind)
    , m_items(kind == Kind::Initials ? initials() : finals())
    , m_folder(std::move(folder))
    , m_player(player)
    , m_messages(messages)
    , m_page(page)
{
    const Names& names = kind == Kind::Initials ? initialsNames : finalsNames;
    const SoundItem& first = m_items.first();
    m_grid = page->findChild<QTableWidget*>(QString::fromLatin1(names.grid));
    m_grid->verticalHeader()->setDefaultSectionSize(28);
    if (kind == Kind::Finals)
        m_grid->horizontalHeader()->setDefaultSectionSize(42);
    m_grid->setFont(cellFont(*m_grid, m_items));
    m_grid->resize(m_grid->columnCount() * m_grid->horizontalHeader()->defaultSectionSize() + 4, m_grid->height());
    m_grid->setCurrentCell(0, 0);
    connect(m_grid, &QTableWidget::currentCellChanged, this, &SoundPage::gridClick);

    const int left = m_grid->geometry().right() + 16;
    auto* panel = widgets::named<QFrame>(names.panel, page, {left, 12, 616, 150});
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    m_letter = widgets::named<QLabel>(names.letter, panel, {10, 4, 220, 120});
    QFont letter(QStringLiteral("Arial"));
    letter.setPixelSize(kind == Kind::Initials ? 113 : 90);
    letter.setBold(true);
    m_letter->setFont(letter);
    m_letter->setAlignment(Qt::AlignCenter);
    m_letter->setText(QString::fromUtf16(first.text));
    m_character = widgets::named<QLabel>(names.character, panel, {240, 40, 60, 50});
    QFont character(QStringLiteral("MS Song"));
    character.setPixelSize(32);
    m_character->setFont(character);
    m_character->setText(kind == Kind::Initials ? QStringLiteral("拨") : QString::fromUtf16(first.character));
    auto* speaker = new widgets::PictureBox(QString::fromLatin1(names.speaker), QStringLiteral("speaker"), panel);
    speaker->setGeometry(305, 52, 25, 25);
    speaker->setCursor(Qt::PointingHandCursor);
    widgets::onMouse(speaker, {.click = [this] { speakerClick(); }});
    m_picture = widgets::named<QLabel>(names.picture, panel, {panel->width() - 125, 15, 120, 120});

    m_description = widgets::named<QPlainTextEdit>(names.description, page, {left, 168, 616, 354});
    m_description->setReadOnly(true);
    m_description->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_description->setPlainText(descriptionOf(QString::fromUtf16(first.text)));
    // The lesson button and its progress bar run under the grid and the panel.
    m_lessonButton = widgets::named<QPushButton>(names.button, page, {m_grid->x(), 561, 759, 28});
    m_lessonButton->setText(u"View Flash Lesson About - " + QString::fromUtf16(first.text));
    m_lessonProgress = widgets::named<QProgressBar>(names.progress, page, {m_grid->x(), 553, 759, 6});
    m_lessonProgress->hide();

    auto* characters = widgets::named<QListWidget>(names.characters, page, {});
    characters->hide();
    for (const SoundItem& item : m_items)
        characters->addItem(QString::fromUtf16(item.character));
}

void SoundPage::writeGrid(const QString& u)
{
    for (int index = 0; index < m_items.size(); ++index) {
        QString text = QString::fromUtf16(m_items[index].text);
        text.replace(u'ü', u);
        m_grid->setItem(index % 15, index / 15, new QTableWidgetItem(text));
    }
}

FlashLesson::Controls SoundPage::lessonControls() const
{
    return {m_page, m_grid, m_description, m_lessonButton, m_lessonProgress};
}

int SoundPage::currentIndex() const
{
    return m_grid->currentColumn() * 15 + m_grid->currentRow();
}

QString SoundPage::soundPath(int index) const
{
    return m_folder.path(QString(u"data\\mp3\\" + QString::fromLatin1(m_items[index].sound)));
}

void SoundPage::gridClick()
{
    const int index = currentIndex();
    if (index < 0 || index >= m_items.size())
        return;
    const QTableWidgetItem* cell = m_grid->item(m_grid->currentRow(), m_grid->currentColumn());
    if (!cell)
        return; // the fixed tables were not written (start-up stopped before them)
    const SoundItem& item = m_items[index];
    const QString text = cell->text();
    if (m_kind == Kind::Initials)
        m_lessonButton->setText(u"View Lesson About - " + text);
    emit lessonViewClosed();
    m_character->setText(QString::fromUtf16(item.character));
    m_description->setPlainText(descriptionOf(text));
    m_letter->setText(text);
    if (item.picture) {
        // A missing picture is an error of this click: the sound and what follows do not run.
        const QString path = m_folder.path(QString(u"data\\bmp\\" + m_letter->text() + u".bmp"));
        QImageReader reader(path);
        const QImage image = reader.read();
        if (image.isNull()) {
            throw core::Error::cannotOpen(path, reader.errorString());
        }
        m_picture->setPixmap(QPixmap::fromImage(image));
    } else {
        m_picture->clear();
    }
    if (m_kind == Kind::Finals) {
        m_lessonButton->setText(u"View Lesson About - " + text);
        m_lessonButton->setEnabled(item.lesson);
    }
    try {
        platform::playRecording(m_player, soundPath(index),
                                {m_kind == Kind::Initials ? std::optional<qint64>(100) : std::nullopt, {}});
    } catch (const core::Error&) {
        // A missing recording after a grid click is not reported.
    }
}

void SoundPage::speakerClick()
{
    const int index = currentIndex();
    if (index < 0 || index >= m_items.size())
        return;
    const QString path = soundPath(index);
    try {
        platform::playRecording(m_player, path);
    } catch (const core::Error&) {
        m_messages.showMessage(u"Can not open file: [" + path + u"]", m_kind == Kind::Initials
                                                                          ? platform::MessageBoxes::Icon::None
                                                                          : platform::MessageBoxes::Icon::Error);
    }
}

void SoundPage::focusGrid()
{
    m_grid->setFocus();
}

} // namespace pinyin
