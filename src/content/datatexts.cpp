#include "datatexts.h"

#include "core/programfolder.h"
#include "datakeys.h"
#include "textloader.h"

namespace content {

void DataTexts::load(const core::ProgramFolder& folder, const DataKeys& keys)
{
    const auto scrambled = [&](const char16_t* path, const QByteArray& key) {
        return loadScrambledFile(folder.path(path), key);
    };
    const auto plain = [&](const char16_t* path) { return loadFile(folder.path(path)); };

    characterPinyin = scrambled(u"data\\py\\py.txt", keys.general);
    soundNames = scrambled(u"data\\py\\ws.txt", keys.general);
    characterDetails = scrambled(u"data\\py\\hzjm.txt", keys.general);
    hskVocabulary = scrambled(u"data\\hsk\\cs.txt", keys.hsk);
    commonCharacters = plain(u"data\\xxnr\\3500.txt");
    characterReadings = scrambled(u"data\\py\\dyjm.txt", keys.general);
    dictionaryText = scrambled(u"data\\zy\\dictjm.txt", keys.general);
    cardCategories = textLines(plain(u"data\\picture\\card_list.txt"));
    fruitCards = textLines(plain(u"data\\picture\\fruit\\fruit-list.txt"));
}

} // namespace content
