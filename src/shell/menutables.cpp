#include "menutables.h"

#include "mainwindownames.h"

namespace shell {

using namespace names;

const QList<MenuEntry>& menuEntries()
{
    static const QList<MenuEntry> entries = {
        {0, menu::initialsEntry, "lbl_smxx", "声母学习", "8", "h8", "8", 22, pages::initials, 7, "Study initials",
         {36, 6, 41, 43}, {0, 50, 113, 16}},
        {0, "Img_ymxx", "lbl_ymxx", "韵母学习", "9", "h17", "17", 102, pages::finals, 8, "Study finals",
         {33, 92, 45, 42}, {0, 135, 113, 16}},
        {0, "Img_pd", "lbl_pd", "声韵母拼读", "10", "h16", "16", 190, pages::spelling, 9,
         "Spell initials and finals", {26, 176, 60, 40}, {-3, 216, 116, 17}},
        {1, menu::cardsEntry, "lbl_ktsz", "看图识字", "11", "h4", "4", 14, pages::cards, 18, "Flash card",
         {28, 3, 56, 40}, {6, 46, 105, 25}},
        {1, "Img_dzxx", "lbl_dzxx", "单字学习", "12", "h3", "3", 81, pages::characters, 11,
         "Study the 3500 common characters", {27, 70, 60, 40}, {9, 117, 97, 25}},
        {1, "Img_pyzh", "lbl_pyzh", "拼音转换", "23", "h1", "1", 147, pages::conversion, 15,
         "Transform Chinese to PinYin", {30, 139, 65, 41}, {4, 178, 112, 20}},
        {1, menu::writingEntry, "lbl_xxhz", "学写汉字", "13", "h6", "6", 215, pages::writing, 12,
         "Learn how to write Chinese", {36, 200, 46, 40}, {11, 246, 97, 16}},
        {1, "Img_hsk", "lbl_hsk", "HSK词汇", "14", "h14", "14", 276, pages::hsk, 13, "Learn words about HSK",
         {40, 262, 30, 40}, {7, 305, 103, 18}},
        {2, menu::dialoguesEntry, "lbl_kc", "日常對話", "22", "dh2", "dh1", 18, pages::dialogues, 20,
         "Learning daily dialogue", {40, 2, 36, 37}, {0, 41, 113, 21}},
        {2, menu::lessonsEntry, "lbl_lesson", "课程", "15", "h10", "10", 75, pages::lessons, 23, "Learning lessons",
         {36, 65, 40, 40}, {-1, 106, 113, 17}},
        {2, menu::exercisesEntry, menu::exercisesCaption, "练习", "16", "h19", "19", 138, pages::exercises, 14,
         "Read aloud exercise", {30, 128, 51, 41}, {0, 170, 113, 17}},
        {2, "Img_zd", "lbl_zd", "字典", "18", "h9", "9", 208, pages::dictionary, 19,
         "Chinese-English directory", {37, 196, 40, 40}, {8, 236, 97, 19}},
        {2, "Img_kyyd", "lbl_kyyd", "课外阅读", "19", "h15", "15", 266, pages::reading, 16,
         "Read idiom story,enjoy poetry and joke.", {30, 255, 55, 40}, {1, 295, 116, 31}},
    };
    return entries;
}

const QList<ToolButton>& toolButtons()
{
    static const QList<ToolButton> buttons = {
        {tools::options, "1", "sz1", "sz2", 1, "Option", "Preferences", 344},
        {tools::update, "2", "sj1", "sj2", 2, "Update online", "", 394},
        {tools::webSite, "4", "zy1", "zy2", 4, "Visit Pelorin web site", "", 508},
        {tools::email, "5", "email1", "email2", 5, "Send email to us", "", 563},
        {tools::about, "6", "about1", "about2", 6, "About Pelorin", "", 618},
        {tools::help, "7", "help1", "help2", 17, "Help", "", 669},
    };
    return buttons;
}

const QList<LevelBar>& levelBars()
{
    static const QList<LevelBar> bars = {
        {menu::beginnerBar, menu::beginnerCaption, "初级", "pan1", {44, 89, 113, 292}, "jiantou1", 17, 0},
        {menu::intermediateBar, menu::intermediateCaption, "中级", "pan2", {39, 118, 117, 331}, "jiantou2", 21, 3},
        {menu::advancedBar, menu::advancedCaption, "高级", "pan3", {41, 145, 119, 328}, "jiantou3", 20, 8},
    };
    return bars;
}

int entryIndexOf(const QString& control)
{
    const QList<MenuEntry>& entries = menuEntries();
    for (int i = 0; i < entries.size(); ++i) {
        if (control == QLatin1String(entries[i].picture) || control == QLatin1String(entries[i].label))
            return i;
    }
    return -1;
}

} // namespace shell
