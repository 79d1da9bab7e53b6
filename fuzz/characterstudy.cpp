#include "characters/characterstudy.h"
#include "content/datatexts.h"
#include "fuzzinput.h"

// The texts of the single-character page: a bookmark (two bytes), then the character list, the
// readings, the details, the sound names and the pinyin, each ended by a separator.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const int bookmark = input.number();
    content::DataTexts texts;
    texts.commonCharacters = fuzz::loadedText(input.part());
    texts.characterReadings = fuzz::loadedText(input.part());
    texts.characterDetails = fuzz::loadedText(input.part());
    texts.soundNames = fuzz::loadedText(input.part());
    texts.characterPinyin = fuzz::loadedText(input.part());

    // The page shows where it steps to from its position (restored from a bookmark at first).
    const characters::CharacterSteps steps(texts.commonCharacters);
    const int position = steps.positionOfBookmark(bookmark);
    characters::characterDetails(texts, steps.next(position, false));
    characters::characterDetails(texts, steps.previous(position, false));
    return 0;
}
