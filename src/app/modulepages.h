#pragma once

#include "core/programfolder.h"
#include "language/languagechoice.h"
#include "services.h"
#include "shell/navigation.h"

#include <QList>
#include <QObject>

namespace characters {
class PictureCardPage;
class WritingPage;
class HskPage;
} // namespace characters
namespace content {
struct DataTexts;
}
namespace lessons {
class DialoguePage;
class LessonPage;
} // namespace lessons
namespace pinyin {
class ConversionPage;
class ExercisePage;
class SoundPage;
class SpellingPage;
} // namespace pinyin
namespace speech {
class PinyinSpeaker;
}

namespace app {

class PageSet;

/// The thirteen module pages on the page set: makes each page's controller, fills the pages at
/// start, runs a module's own work when it is entered and passes a language change on to the pages
/// whose layout depends on it.
class ModulePages final : public QObject {
    Q_OBJECT

public:
    /// Makes the pages on `pages`. `texts` must outlive this object (they are loaded after it is
    /// made); `navigation` closes the Flash lessons and reopens the picture cards' entry.
    ModulePages(PageSet& pages, const content::DataTexts& texts, core::ProgramFolder folder, Services services,
                speech::PinyinSpeaker& speaker, shell::Navigation& navigation);

    /// Writes the pinyin grids, with `u` for every "ü" (the caption of `pinyinv`).
    void writeGrids(const QString& u);
    /// Fills what start-up fills once the data texts are loaded: the picture cards, the exercise
    /// board and the first syllable of the spelling page.
    void fillAtStart();

    /// Runs the work of a module that was entered.
    void enter(shell::ModuleWork work);
    /// Adapts the pages whose layout depends on the interface language.
    void adaptToLanguage(language::Operation language);

private:
    const content::DataTexts& m_texts;
    QList<pinyin::SoundPage*> m_soundPages; ///< the initials and finals pages
    pinyin::SpellingPage* m_spelling = nullptr;
    pinyin::ExercisePage* m_exercises = nullptr;
    pinyin::ConversionPage* m_conversion = nullptr;
    characters::HskPage* m_hsk = nullptr;
    characters::PictureCardPage* m_cards = nullptr;
    characters::WritingPage* m_writing = nullptr;
    lessons::LessonPage* m_lessons = nullptr;
    lessons::DialoguePage* m_dialogues = nullptr;
};

} // namespace app
