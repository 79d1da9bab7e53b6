#include "modulepages.h"

#include "characters/characterpage.h"
#include "characters/dictionarypage.h"
#include "characters/hskpage.h"
#include "characters/picturecardpage.h"
#include "characters/readingpage.h"
#include "characters/writingpage.h"
#include "content/datatexts.h"
#include "lessons/dialoguepage.h"
#include "lessons/lessonpage.h"
#include "pageset.h"
#include "pinyin/conversionpage.h"
#include "pinyin/exercisepage.h"
#include "pinyin/flashlesson.h"
#include "pinyin/soundpage.h"
#include "pinyin/spellingpage.h"

#include <QTableWidget>

namespace app {

ModulePages::ModulePages(PageSet& pages, const content::DataTexts& texts, core::ProgramFolder folder,
                         Services services, speech::PinyinSpeaker& speaker, shell::Navigation& navigation)
    : QObject(&pages)
    , m_texts(texts)
{
    for (const auto& [kind, caption] : {std::pair{pinyin::SoundPage::Kind::Initials, "smxx"},
                                        std::pair{pinyin::SoundPage::Kind::Finals, "ymxx"}}) {
        QWidget* page = pages.page(QString::fromLatin1(caption));
        auto* sounds = new pinyin::SoundPage(kind, page, folder, services.player, services.messages);
        m_soundPages << sounds;
        const bool initials = kind == pinyin::SoundPage::Kind::Initials;
        auto* lesson = new pinyin::FlashLesson(
            initials ? pinyin::FlashLesson::Kind::Initials : pinyin::FlashLesson::Kind::Finals,
            sounds->lessonControls(), folder, {services.http, services.online, services.animations, services.messages});
        connect(sounds, &pinyin::SoundPage::lessonViewClosed, lesson, &pinyin::FlashLesson::close);
        connect(&navigation, &shell::Navigation::browsersCleared, lesson,
                [lesson, initials](bool initialsCleared, bool finalsCleared) {
                    if (initials ? initialsCleared : finalsCleared)
                        lesson->close();
                });
    }
    m_exercises = new pinyin::ExercisePage(pages.page(QStringLiteral("pylx")), folder, speaker, services.messages);
    m_spelling = new pinyin::SpellingPage(pages.page(QStringLiteral("pd")), folder, services.player);
    m_conversion = new pinyin::ConversionPage(pages.page(QStringLiteral("pyzh")), texts.characterPinyin,
                                              services.messages, services.fileDialogs);
    new characters::CharacterPage(pages.page(QStringLiteral("dzxx")), texts, folder, services.player);
    m_hsk = new characters::HskPage(pages.page(QStringLiteral("hsk")), texts.hskVocabulary, folder, services.player,
                                    speaker);
    m_cards = new characters::PictureCardPage(pages.page(QStringLiteral("ktsz")), folder, speaker,
                                              [&navigation] { navigation.entryClick(QStringLiteral("Img_ktsz")); });
    new characters::DictionaryPage(pages.page(QStringLiteral("zd")), texts.dictionaryText, services.messages);
    new characters::ReadingPage(pages.page(QStringLiteral("kyyd")), folder);
    m_lessons = new lessons::LessonPage(pages.page(QStringLiteral("kecheng")), folder, services.player,
                                        services.messages, services.animations);
    m_dialogues = new lessons::DialoguePage(pages.page(QStringLiteral("dh")), folder, services.player,
                                            services.messages);
    m_writing = new characters::WritingPage(pages.page(QStringLiteral("xxhz")), texts.soundNames, folder,
                                            services.animations, services.fileDialogs);
}

void ModulePages::writeGrids(const QString& u)
{
    for (pinyin::SoundPage* sounds : std::as_const(m_soundPages))
        sounds->writeGrid(u);
    m_spelling->writeGrid();
}

void ModulePages::fillAtStart()
{
    m_cards->fillAtStart(m_texts.cardCategories, m_texts.fruitCards);
    m_exercises->buildBoard();
    m_spelling->selectFirstSyllable();
}

void ModulePages::enter(shell::ModuleWork work)
{
    switch (work) {
    case shell::ModuleWork::FocusInitials:
        m_soundPages.first()->focusGrid();
        break;
    case shell::ModuleWork::OpenExercises:
        m_exercises->enter();
        break;
    case shell::ModuleWork::OpenWriting:
        m_writing->enter();
        break;
    case shell::ModuleWork::OpenLessons:
        m_lessons->enter();
        break;
    case shell::ModuleWork::OpenDialogues:
        m_dialogues->enter();
        break;
    case shell::ModuleWork::ChooseFirstDialogue:
        m_dialogues->showFirstDialogue();
        break;
    }
}

void ModulePages::adaptToLanguage(language::Operation language)
{
    m_conversion->adaptToLanguage(language);
    m_hsk->adaptToLanguage(language);
    m_writing->adaptToLanguage(language);
}

} // namespace app
