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
#include "shell/mainwindownames.h"

#include <QTableWidget>

namespace app {

ModulePages::ModulePages(PageSet& pages, const content::DataTexts& texts, core::ProgramFolder folder, Services services,
                         speech::PinyinSpeaker& speaker, shell::Navigation& navigation)
    : QObject(&pages)
    , m_texts(texts)
{
    const auto pageOf = [&pages](const char* caption) { return pages.page(QString::fromLatin1(caption)); };
    for (const auto& [kind, caption] : {std::pair{pinyin::SoundPage::Kind::Initials, names::pages::initials},
                                        std::pair{pinyin::SoundPage::Kind::Finals, names::pages::finals}}) {
        QWidget* page = pageOf(caption);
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
    m_exercises = new pinyin::ExercisePage(pageOf(names::pages::exercises), folder, speaker, services.messages);
    m_spelling = new pinyin::SpellingPage(pageOf(names::pages::spelling), folder, services.player);
    m_conversion = new pinyin::ConversionPage(pageOf(names::pages::conversion), texts.characterPinyin,
                                              services.messages, services.fileDialogs);
    new characters::CharacterPage(pageOf(names::pages::characters), texts, folder, services.player);
    m_hsk = new characters::HskPage(pageOf(names::pages::hsk), texts.hskVocabulary, folder, services.player, speaker);
    m_cards = new characters::PictureCardPage(pageOf(names::pages::cards), folder, speaker, [&navigation] {
        navigation.entryClick(QString::fromLatin1(names::menu::cardsEntry));
    });
    new characters::DictionaryPage(pageOf(names::pages::dictionary), texts.dictionaryText, services.messages);
    new characters::ReadingPage(pageOf(names::pages::reading), folder);
    m_lessons = new lessons::LessonPage(pageOf(names::pages::lessons), folder, services.player, services.messages,
                                        services.animations);
    m_dialogues =
        new lessons::DialoguePage(pageOf(names::pages::dialogues), folder, services.player, services.messages);
    m_writing = new characters::WritingPage(pageOf(names::pages::writing), texts.soundNames, folder,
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
