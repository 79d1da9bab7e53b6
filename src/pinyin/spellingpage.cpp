#include "spellingpage.h"

#include "core/error.h"
#include "platform/recording.h"
#include "shell/mainwindownames.h"
#include "syllabletables.h"
#include "widgets/named.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

namespace pinyin {

SpellingPage::SpellingPage(QWidget* page, core::ProgramFolder folder, platform::MediaPlayer& player)
    : QObject(page)
    , m_folder(std::move(folder))
    , m_player(player)
    , m_grid(page->findChild<QTableWidget*>(QString::fromLatin1(names::spelling::grid)))
    , m_syllables(page->findChild<QListWidget*>(QString::fromLatin1(names::spelling::syllables)))
{
    QFont cells(QStringLiteral("Times New Roman"));
    cells.setPixelSize(19);
    m_grid->setFont(cells);
    m_grid->horizontalHeader()->setDefaultSectionSize(50);
    m_grid->verticalHeader()->setDefaultSectionSize(28);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->resize(2 * 50 + 4, m_grid->height());
    QFont list = m_syllables->font();
    list.setPixelSize(16);
    m_syllables->setFont(list);
    m_syllables->setGeometry(m_grid->geometry().right() + 12, m_grid->y(), 110, m_grid->height());
    m_syllables->addItems(syllablesOfRow(QStringLiteral("b")));

    auto* frame = new QFrame(page);
    frame->setObjectName(QString::fromLatin1(names::spelling::frame));
    frame->setGeometry(m_syllables->geometry().right() + 16, 12, 528, 300);
    frame->setStyleSheet(u'#' + frame->objectName()
                         + u" { background: white; border: 1px solid #C9C2B2; border-radius: 8px; }");
    m_syllable = widgets::captioned<QLabel>("TntLabel20", QStringLiteral("ba"), frame, {20, 20, 340, 160});
    QFont syllable(QStringLiteral("Times New Roman"));
    syllable.setPixelSize(107);
    syllable.setBold(true);
    m_syllable->setFont(syllable);
    m_character = widgets::captioned<QLabel>("lbl_pddz", QStringLiteral("巴"), frame, {40, 190, 120, 80});
    QFont character(QStringLiteral("MS Song"));
    character.setPixelSize(48);
    m_character->setFont(character);

    connect(m_grid, &QTableWidget::currentCellChanged, this, &SpellingPage::listSyllables);
    connect(m_syllables, &QListWidget::currentRowChanged, this, &SpellingPage::playSyllable);
}

void SpellingPage::writeGrid()
{
    const QStringList keys = spellingGridKeys();
    for (int index = 0; index < keys.size(); ++index)
        m_grid->setItem(index % 15, index / 15, new QTableWidgetItem(keys[index]));
}

void SpellingPage::listSyllables()
{
    const QTableWidgetItem* cell = m_grid->currentItem();
    if (!cell || cell->text().isEmpty())
        return;
    const QSignalBlocker quiet(m_syllables); // a new list selects nothing and plays nothing
    m_syllables->clear();
    m_syllables->addItems(syllablesOfRow(cell->text()));
    m_syllables->setCurrentRow(-1);
}

void SpellingPage::playSyllable()
{
    if (const QListWidgetItem* item = m_syllables->currentItem())
        m_syllable->setText(item->text());
    const std::optional<SyllableSound> sound = syllableSound(m_syllable->text());
    if (!sound)
        return;
    m_character->setText(sound->character);
    // The syllable's own tone first, then the other tones while recordings are missing.
    for (const QString& stem : sound->stems) {
        try {
            platform::playRecording(m_player, m_folder.path(QString(u"data\\mp3\\" + stem + u".mp3")));
            return;
        } catch (const core::Error&) {
        }
    }
}

void SpellingPage::selectFirstSyllable()
{
    if (m_syllables->count() == 0)
        return;
    const QSignalBlocker quiet(m_syllables); // selected, not clicked: nothing plays at start
    m_syllables->setCurrentRow(0);
}

} // namespace pinyin
