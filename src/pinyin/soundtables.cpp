#include "soundtables.h"

#include "content/fixedtexts.h"
#include "core/textpos.h"

namespace pinyin {

const QList<SoundItem>& initials()
{
    static const QList<SoundItem> items = {
        {u"b", u"波", "bo1.mp3", true, true},   {u"p", u"坡", "po1.mp3", true, true},
        {u"m", u"摸", "mo1.mp3", true, true},   {u"f", u"佛", "fo1.mp3", true, true},
        {u"d", u"得", "de1.mp3", true, true},   {u"t", u"特", "te1.mp3", true, true},
        {u"n", u"讷", "ne1.mp3", true, true},   {u"l", u"勒", "le1.mp3", true, true},
        {u"g", u"哥", "ge1.mp3", true, true},   {u"k", u"科", "ke1.mp3", true, true},
        {u"h", u"喝", "he1.mp3", true, true},   {u"j", u"基", "ji1.mp3", true, true},
        {u"q", u"欺", "qi1.mp3", true, true},   {u"x", u"希", "xi1.mp3", true, true},
        {u"zh", u"知", "zhi1.mp3", true, true}, {u"ch", u"蚩", "chi1.mp3", true, true},
        {u"sh", u"诗", "shi1.mp3", true, true}, {u"r", u"日", "ri1.mp3", true, true},
        {u"z", u"资", "zi1.mp3", true, true},   {u"c", u"雌", "ci1.mp3", true, true},
        {u"s", u"思", "si1.mp3", true, true},
    };
    return items;
}

const QList<SoundItem>& finals()
{
    static const QList<SoundItem> items = {
        {u"a", u"啊", "a1.mp3", true, true},         {u"o", u"喔", "o1.mp3", true, true},
        {u"e", u"鹅", "e1.mp3", true, true},         {u"i", u"衣", "yi1.mp3", true, true},
        {u"u", u"乌", "wu1.mp3", true, true},        {u"ü", u"迂", "yu1.mp3", false, true},
        {u"ai", u"哀", "ai1.mp3", false, true},      {u"ei", u"欸", "ei1.mp3", false, true},
        {u"ao", u"熬", "ao1.mp3", false, true},      {u"ou", u"欧", "ou1.mp3", false, true},
        {u"an", u"安", "an1.mp3", false, true},      {u"en", u"恩", "en1.mp3", false, true},
        {u"ia", u"呀", "ya1.mp3", false, false},     {u"ie", u"耶", "ye1.mp3", false, true},
        {u"in", u"因", "yin1.mp3", false, true},     {u"ua", u"蛙", "wa1.mp3", false, false},
        {u"uo", u"窝", "wo1.mp3", false, false},     {u"üe", u"约", "yue1.mp3", false, true},
        {u"ün", u"晕", "yun1.mp3", false, true},     {u"ang", u"昂", "ang1.mp3", false, true},
        {u"eng", u"亨", "eng1.mp3", false, true},    {u"ong", u"轰", "ong1.mp3", false, true},
        {u"iao", u"腰", "yao1.mp3", false, false},   {u"iou", u"优", "you1.mp3", false, false},
        {u"ian", u"烟", "yan1.mp3", false, false},   {u"ing", u"英", "ying1.mp3", false, true},
        {u"uai", u"歪", "wai1.mp3", false, false},   {u"uei", u"威", "wei1.mp3", false, false},
        {u"uan", u"弯", "wan1.mp3", false, false},   {u"uen", u"温", "wen1.mp3", false, false},
        {u"üan", u"冤", "yuan1.mp3", false, false},  {u"iang", u"央", "yang1.mp3", false, false},
        {u"iong", u"雍", "yong1.mp3", false, false}, {u"uang", u"汪", "wang1.mp3", false, false},
        {u"ueng", u"翁", "weng1.mp3", false, false},
    };
    return items;
}

const QString& soundDescriptions()
{
    static const QString text = content::fixedText(QStringLiteral("sounddescriptions.txt"));
    return text;
}

QString descriptionOf(const QString& name)
{
    const QString& text = soundDescriptions();
    const int at = core::find(QString(u'|' + name), text);
    if (at == 0)
        return {};
    const QString rest = core::take(text, at + 1, text.size());
    return core::take(rest, 1, core::find(u"|", rest) - 1);
}

} // namespace pinyin
