#include "components.h"

#include "core/error.h"
#include "unihan.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace pack {

namespace {

// The 214 radicals by number, in today's shapes: 户 青 黄 where the old tables write 戶 靑 黃, and 匚 for
// 匸 (23), which today's dictionaries fold into it.
const QString radicals = QStringLiteral(
    "一丨丶丿乙亅二亠人儿入八冂冖冫几凵刀力勹匕匚匚十卜卩厂厶又口囗土士夂夊夕大女子宀寸小尢尸屮山巛工己巾"
    "干幺广廴廾弋弓彐彡彳心戈户手支攴文斗斤方无日曰月木欠止歹殳毋比毛氏气水火爪父爻爿片牙牛犬玄玉瓜瓦甘生"
    "用田疋疒癶白皮皿目矛矢石示禸禾穴立竹米糸缶网羊羽老而耒耳聿肉臣自至臼舌舛舟艮色艸虍虫血行衣襾見角言谷"
    "豆豕豸貝赤走足身車辛辰辵邑酉釆里金長門阜隶隹雨青非面革韋韭音頁風飛食首香馬骨高髟鬥鬯鬲鬼魚鳥鹵鹿麥麻"
    "黄黍黑黹黽鼎鼓鼠鼻齊齒龍龜龠");

// The simplified radicals, written with an apostrophe in the database ("149'" is 讠).
const QHash<int, QString>& simplifiedRadicals()
{
    static const QHash<int, QString> forms = {
        {90, QStringLiteral("丬")},  {120, QStringLiteral("纟")}, {147, QStringLiteral("见")},
        {149, QStringLiteral("讠")}, {154, QStringLiteral("贝")}, {159, QStringLiteral("车")},
        {162, QStringLiteral("辶")}, {167, QStringLiteral("钅")}, {168, QStringLiteral("长")},
        {169, QStringLiteral("门")}, {178, QStringLiteral("韦")}, {181, QStringLiteral("页")},
        {182, QStringLiteral("风")}, {183, QStringLiteral("飞")}, {184, QStringLiteral("饣")},
        {187, QStringLiteral("马")}, {195, QStringLiteral("鱼")}, {196, QStringLiteral("鸟")},
        {197, QStringLiteral("卤")}, {199, QStringLiteral("麦")}, {201, QStringLiteral("黄")},
        {205, QStringLiteral("黾")}, {210, QStringLiteral("齐")}, {211, QStringLiteral("齿")},
        {212, QStringLiteral("龙")}, {213, QStringLiteral("龟")},
    };
    return forms;
}

// The shape a radical takes inside characters (亻 for 人), chosen when the decomposition shows it.
// `writtenAlso` are the other code points the decomposition uses for the same shape.
struct Variant {
    int radical;
    QString form;
    QStringList writtenAlso;
};

const QList<Variant>& variants()
{
    static const QList<Variant> list = {
        {9, QStringLiteral("亻"), {QStringLiteral("⺅")}},
        {18, QStringLiteral("刂"), {QStringLiteral("⺉")}},
        {61, QStringLiteral("忄"), {QStringLiteral("⺖")}},
        {61, QStringLiteral("⺗"), {QStringLiteral("㣺")}},
        {64, QStringLiteral("扌"), {}},
        {66, QStringLiteral("攵"), {QStringLiteral("⺙")}},
        {85, QStringLiteral("氵"), {QStringLiteral("⺡")}},
        {85, QStringLiteral("氺"), {}},
        {86, QStringLiteral("灬"), {}},
        {87, QStringLiteral("爫"), {QStringLiteral("⺥")}},
        {93, QStringLiteral("牜"), {}},
        {94, QStringLiteral("犭"), {QStringLiteral("⺨")}},
        {96, QStringLiteral("王"), {QStringLiteral("⺩")}},
        {113, QStringLiteral("礻"), {QStringLiteral("⺬")}},
        {118, QStringLiteral("⺮"), {}},
        {122, QStringLiteral("罒"), {QStringLiteral("⺲"), QStringLiteral("⺫")}},
        {123, QStringLiteral("⺶"), {QStringLiteral("⺷")}},
        {125, QStringLiteral("耂"), {}},
        {130, QStringLiteral("月"), {QStringLiteral("⺼"), QStringLiteral("⺝")}},
        {140, QStringLiteral("艹"), {QStringLiteral("⺾"), QStringLiteral("⺿"), QStringLiteral("⻀")}},
        {145, QStringLiteral("衤"), {QStringLiteral("⻂")}},
        {146, QStringLiteral("覀"), {}},
        {146, QStringLiteral("西"), {}},
        {157, QStringLiteral("⻊"), {QStringLiteral("𧾷")}},
        {162, QStringLiteral("辶"), {QStringLiteral("⻌"), QStringLiteral("⻍"), QStringLiteral("⻎")}},
        {163, QStringLiteral("阝"), {QStringLiteral("⻏"), QStringLiteral("⻖")}},
        {170, QStringLiteral("阝"), {QStringLiteral("⻖"), QStringLiteral("⻏")}},
        {184, QStringLiteral("饣"), {QStringLiteral("⻠")}},
    };
    return list;
}

// The decomposition sometimes writes the full form where the character shows the squeezed one:
// 牡 as 牛 beside 土, 美 as 羊 over 大.
const QHash<QString, QString>& leftForms()
{
    static const QHash<QString, QString> forms = {
        {QStringLiteral("牛"), QStringLiteral("牜")}, {QStringLiteral("足"), QStringLiteral("⻊")},
        {QStringLiteral("示"), QStringLiteral("礻")}, {QStringLiteral("衣"), QStringLiteral("衤")},
        {QStringLiteral("犬"), QStringLiteral("犭")}, {QStringLiteral("食"), QStringLiteral("饣")},
        {QStringLiteral("手"), QStringLiteral("扌")},
    };
    return forms;
}

const QHash<QString, QString>& topForms()
{
    static const QHash<QString, QString> forms = {
        {QStringLiteral("羊"), QStringLiteral("⺶")}, {QStringLiteral("竹"), QStringLiteral("⺮")},
        {QStringLiteral("爪"), QStringLiteral("爫")}, {QStringLiteral("网"), QStringLiteral("罒")},
        {QStringLiteral("老"), QStringLiteral("耂")},
    };
    return forms;
}

const QString oneBody = QStringLiteral("独体");
const QString leftRight = QStringLiteral("左右");
const QString topBottom = QStringLiteral("上下");
const QString threeColumns = QStringLiteral("左中右");
const QString threeRows = QStringLiteral("上中下");
const QString halfSurround = QStringLiteral("半包围");
const QString fullSurround = QStringLiteral("全包围");
const QString triangle = QStringLiteral("品字");

// One decomposition line after the colon: "a(亻,也)" has the configuration "a" and two parts.
struct Piece {
    QString configuration;
    QStringList parts;
};

Piece pieceOf(const QString& entry)
{
    const qsizetype open = entry.indexOf(u'(');
    if (open < 0 || !entry.endsWith(u')'))
        return {};
    return {entry.left(open), entry.mid(open + 1, entry.size() - open - 2).split(u',', Qt::SkipEmptyParts)};
}

bool isNumber(const QString& part)
{
    return !part.isEmpty() && std::all_of(part.cbegin(), part.cend(), [](QChar c) { return c.isDigit(); });
}

// Structure names of the configurations; a touching, overlapping or merged variant ("d/t", "a/m") is
// handled by structureOf.
QString structureOfConfiguration(const QString& configuration, qsizetype parts)
{
    static const QStringList halfSurrounds = {
        QStringLiteral("st"),  QStringLiteral("sb"),  QStringLiteral("sl"),  QStringLiteral("sr"),
        QStringLiteral("stl"), QStringLiteral("str"), QStringLiteral("sbl"), QStringLiteral("sbr"),
    };
    if (configuration == u"a")
        return parts >= 3 ? threeColumns : leftRight;
    if (configuration == u"d")
        return parts >= 3 ? threeRows : topBottom;
    if (configuration == u"ra" || configuration == u"rrefl" || configuration == u"rrefr")
        return leftRight;
    if (configuration == u"rd")
        return topBottom;
    if (configuration == u"r3a")
        return threeColumns;
    if (configuration == u"r3d" || configuration == u"split")
        return threeRows;
    if (halfSurrounds.contains(configuration))
        return halfSurround;
    if (configuration == u"s" || configuration == u"rs")
        return fullSurround;
    if (configuration == u"r3tr")
        return triangle;
    // Single pieces, pieces woven into each other (w, lock, built) and modified forms.
    return oneBody;
}

} // namespace

ComponentChooser::ComponentChooser(const Unihan& unihan, const QString& decomposition,
                                   QHash<QString, Components> exceptions)
    : m_unihan(unihan)
    , m_exceptions(std::move(exceptions))
{
    for (const QString& line : decomposition.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(u':');
        // The first line of a character is its usual shape; later ones are alternatives (一 is c() and
        // me(一)).
        if (colon > 0 && !m_decomposition.contains(line.left(colon)))
            m_decomposition.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
}

Components ComponentChooser::of(const QString& character) const
{
    Components components{radicalOf(character), structureOf(character)};
    const Components exception = m_exceptions.value(character);
    if (!exception.radical.isEmpty())
        components.radical = exception.radical;
    if (!exception.structure.isEmpty())
        components.structure = exception.structure;
    return components;
}

QString ComponentChooser::radicalOf(const QString& character) const
{
    // kRSUnicode: "30.5" or "169'.3" (simplified radical); the first value is the usual one.
    const QString value = m_unihan.field(character, QStringLiteral("kRSUnicode")).section(u' ', 0, 0);
    const QString numberText = value.section(u'.', 0, 0);
    const bool simplified = numberText.endsWith(u'\'');
    const int number = QString(numberText).remove(u'\'').toInt();
    if (number < 1 || number > radicals.size())
        return {};
    const QString base = simplified && simplifiedRadicals().contains(number) ? simplifiedRadicals().value(number)
                                                                             : QString(radicals[number - 1]);
    QStringList forms = {base, QString(radicals[number - 1])};
    for (const Variant& variant : variants()) {
        if (variant.radical == number)
            forms.append(variant.form);
    }
    // A radical standing alone is its own radical (门 is 门); 电 counts 0 extra strokes too but is under 田.
    // 王 counts -1: it is 玉 without a stroke.
    if (value.section(u'.', 1).toInt() <= 0 && forms.contains(character))
        return character;

    const QSet<QString> shapes = shapesOf(character);
    for (const Variant& variant : variants()) {
        if (variant.radical != number)
            continue;
        const bool shown = shapes.contains(variant.form)
                           || std::any_of(variant.writtenAlso.cbegin(), variant.writtenAlso.cend(),
                                          [&shapes](const QString& other) { return shapes.contains(other); });
        if (shown)
            return variant.form;
    }
    return base;
}

QSet<QString> ComponentChooser::shapesOf(const QString& character) const
{
    QSet<QString> shapes;
    QStringList pending = {character};
    QSet<QString> seen;
    while (!pending.isEmpty()) {
        const QString key = pending.takeLast();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        const Piece piece = pieceOf(m_decomposition.value(key));
        const QString layout = piece.configuration.section(u'/', 0, 0);
        for (qsizetype i = 0; i < piece.parts.size(); ++i) {
            const QString& part = piece.parts[i];
            shapes.insert(part);
            if (i == 0 && layout == u"a" && leftForms().contains(part))
                shapes.insert(leftForms().value(part));
            if (i == 0 && layout == u"d" && topForms().contains(part))
                shapes.insert(topForms().value(part));
            pending.append(part);
        }
    }
    return shapes;
}

bool ComponentChooser::isStrokeWork(const QString& part, int depth) const
{
    static const QString singleStrokes = QStringLiteral("一丨丶丿乙亅乚乛コ");
    if (part.size() == 1 && (singleStrokes.contains(part[0]) || (part[0] >= u'\u31C0' && part[0] <= u'\u31EF')))
        return true;
    // Numbered pieces are unnamed stroke groups; a named character is a component in its own right.
    if (!isNumber(part) || depth > 8)
        return false;
    const Piece piece = pieceOf(m_decomposition.value(part));
    return !piece.parts.isEmpty() && std::all_of(piece.parts.cbegin(), piece.parts.cend(), [&](const QString& p) {
        return isStrokeWork(p, depth + 1);
    });
}

QString ComponentChooser::structureOf(const QString& character) const
{
    if (!m_decomposition.contains(character))
        return {};
    const Piece piece = pieceOf(m_decomposition.value(character));
    // Parts that are only strokes make one body: 儿 is 丿 beside 乚, 二 is 一 over 一.
    const bool strokesOnly = std::all_of(piece.parts.cbegin(), piece.parts.cend(),
                                         [this](const QString& part) { return isStrokeWork(part, 0); });
    const QString layout = piece.configuration.section(u'/', 0, 0);
    const QString joint = piece.configuration.section(u'/', 1);
    // Merged or overlapping parts make one body, and so do parts touching one above the other (王 天 正).
    const bool merged = joint == u"m" || joint == u"o" || (joint == u"t" && layout == u"d");
    if (strokesOnly || merged)
        return oneBody;
    // A part of two columns makes three: 谢 is 讠 beside 射, which is 身 beside 寸. A doubled component
    // (羽 林 比) is learnt as one part. Rows are not counted so: 会 is 人 over 云, not three rows.
    const QString structure = structureOfConfiguration(layout, piece.parts.size());
    const bool columnsInside = std::any_of(piece.parts.cbegin(), piece.parts.cend(), [&](const QString& part) {
        return part != character && pieceOf(m_decomposition.value(part)).configuration.section(u'/', 0, 0) == u"a"
               && of(part).structure == leftRight;
    });
    if (layout == u"a" && piece.parts.size() == 2 && columnsInside)
        return threeColumns;
    return structure;
}

QHash<QString, Components> parseComponentExceptions(const QString& text)
{
    const QStringList structures = {oneBody,   leftRight,    topBottom,    threeColumns,
                                    threeRows, halfSurround, fullSurround, triangle};
    QHash<QString, Components> exceptions;
    const QStringList lines = text.split(u'\n');
    const auto isOneCharacter = [](const QString& field) { return field.toUcs4().size() == 1; };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].section(u'#', 0, 0).simplified();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(u' ');
        const auto fail = [&](const QString& why) {
            return core::Error(QStringLiteral("Line %1 of the component exceptions %2: \"%3\".")
                                   .arg(QString::number(i + 1), why, lines[i].trimmed()));
        };
        if (fields.size() != 3 || !isOneCharacter(fields[0]) || exceptions.contains(fields[0])
            || (fields[1] != u"-" && !isOneCharacter(fields[1])))
            throw fail(QStringLiteral("is not \"<character> <radical> <structure>\" for a new character"));
        if (fields[2] != u"-" && !structures.contains(fields[2]))
            throw fail(QStringLiteral("names an unknown structure \"%1\"").arg(fields[2]));
        const auto kept = [](const QString& field) { return field == u"-" ? QString() : field; };
        exceptions.insert(fields[0], {kept(fields[1]), kept(fields[2])});
    }
    return exceptions;
}

} // namespace pack
