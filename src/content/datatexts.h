#pragma once

#include <QString>
#include <QStringList>

namespace core {
class ProgramFolder;
}

namespace content {

struct DataKeys;

/// The data texts every module reads: whole files with CR LF line breaks, loaded once at start and
/// read-only afterwards. Record layouts are those of the modules that parse them.
struct DataTexts {
    QString characterPinyin;   ///< characters with their pinyin (data\py\py.txt, scrambled; design: txt_py)
    QString soundNames;        ///< sound-file stems of characters (data\py\ws.txt, scrambled; design: txt_ws)
    QString characterDetails;  ///< character details (data\py\hzjm.txt, scrambled; design: txt_hzjm)
    QString hskVocabulary;     ///< HSK vocabulary (data\hsk\cs.txt, scrambled with the HSK key; design: txt_cs)
    QString commonCharacters;  ///< the common characters (data\xxnr\3500.txt, plain; design: txt_3500)
    QString characterReadings; ///< readings and words of characters (data\py\dyjm.txt, scrambled; design: txt_dyjm)
    QString dictionaryText;    ///< the dictionary (data\zy\dictjm.txt, scrambled; design: txt_dictjm)

    QStringList cardCategories; ///< picture-card categories (data\picture\card_list.txt, plain)
    QStringList fruitCards;     ///< the cards of the first category (data\picture\fruit\fruit-list.txt)

    /// Loads every text in the fixed order above from the `data` tree of `folder`. Throws core::Error
    /// at the first file that cannot be read; the texts loaded before it keep their contents and the
    /// later ones stay empty.
    void load(const core::ProgramFolder& folder, const DataKeys& keys);
};

} // namespace content
