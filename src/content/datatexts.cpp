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

    txt_py = scrambled(u"data\\py\\py.txt", keys.general);
    txt_ws = scrambled(u"data\\py\\ws.txt", keys.general);
    txt_hzjm = scrambled(u"data\\py\\hzjm.txt", keys.general);
    txt_cs = scrambled(u"data\\hsk\\cs.txt", keys.hsk);
    txt_3500 = plain(u"data\\xxnr\\3500.txt");
    txt_dyjm = scrambled(u"data\\py\\dyjm.txt", keys.general);
    txt_dictjm = scrambled(u"data\\zy\\dictjm.txt", keys.general);
    cardCategories = textLines(plain(u"data\\picture\\card_list.txt"));
    fruitCards = textLines(plain(u"data\\picture\\fruit\\fruit-list.txt"));
}

} // namespace content
