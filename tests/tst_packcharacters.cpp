/*
 * Tests the packing steps for single characters: parsing Unihan text, choosing and ordering a
 * character's readings, choosing a radical and a structure from a decomposition table, parsing the
 * two exception lists, and building character records with sound names and shortened English. Each
 * test builds a small Unihan text with the local helpers and parses it with Unihan::parse. The
 * parsed Unihan is then passed to ReadingChooser, ComponentChooser or characterRecords, so it is
 * the shared input of every later step. Each *_data method supplies rows to the slot of the same
 * name, and that slot fetches the columns by name. Error rows catch core::Error and match only the
 * start of its text.
 */
#include "characterrecords.h"
#include "components.h"
#include "core/error.h"
#include "readings.h"
#include "unihan.h"

#include <QtTest>

using pack::ComponentChooser;
using pack::Components;
using pack::ReadingChooser;
using pack::Unihan;

namespace {

// One database line: "U+4E2D<TAB>kField<TAB>value".
QString unihanLine(const QString& character, const QString& field, const QString& value)
{
    // toUcs4 joins surrogate pairs, so a character beyond the first plane such as 𠀀 gives one code
    // point, not two halves. The hex is uppercased, so 中 gives "4E2D". first() needs a non-empty
    // character.
    const QString code = QString::number(character.toUcs4().first(), 16).toUpper();
    // Each line ends in a newline, so several lines can be concatenated into one database text.
    return u"U+" + code + u'\t' + field + u'\t' + value + u'\n';
}

// Database lines for one character from "kField=value" pairs; empty values are left out.
QString unihanLines(const QString& character, const QStringList& fields)
{
    QString text;
    for (const QString& pair : fields) {
        // section(u'=', 1) keeps everything after the first '=', so a value that itself holds '='
        // stays whole. The field name is the part before that '='.
        const QString value = pair.section(u'=', 1);
        // Because empty values are skipped, a data row can leave a field out altogether;
        // "kHanyuPinlu=" produces no line at all.
        if (!value.isEmpty())
            text += unihanLine(character, pair.section(u'=', 0, 0), value);
    }
    return text;
}

// The decompositions and radical numbers of the component tests.
const QString decomposition = QStringLiteral("一:c()\n一:me(一)\n他:a(亻,也)\n也:sbl/o(乚,37387)\n河:a(氵,可)\n"
                                             "可:str(丁,口)\n这:sbl(辶,文)\n国:s(囗,玉)\n品:r3tr(口)\n是:d(日,𤴓)\n"
                                             "谢:a(讠,射)\n射:a(身,寸)\n淋:a(氵,林)\n林:ra(木)\n街:a(彳,圭,亍)\n"
                                             "哀:split(衣,口)\n天:d/t(一,大)\n儿:a(丿,乚)\n门:a(37698,㇆)\n"
                                             "37698:d(丶,丨)\n区:sl(匚,乂)\n牡:a(牛,土)\n美:d(羊,大)\n恭:d(共,㣺)\n"
                                             "收:a(丩,⺙)\n电:d/m(申,乚)\n和:a(禾,口)\n三:d(一,二)\n");

// Holds only kRSUnicode values for the characters the component rows look up. 王 has a value but no
// decomposition line. 丂 is absent, which the "unknown" row relies on.
Unihan componentUnihan()
{
    const QList<std::pair<QString, QString>> radicals = {
        {QStringLiteral("一"), QStringLiteral("1.0")},   {QStringLiteral("他"), QStringLiteral("9.3")},
        {QStringLiteral("河"), QStringLiteral("85.5")},  {QStringLiteral("这"), QStringLiteral("162.4")},
        {QStringLiteral("国"), QStringLiteral("31.5")},  {QStringLiteral("品"), QStringLiteral("30.6")},
        {QStringLiteral("是"), QStringLiteral("72.5")},  {QStringLiteral("谢"), QStringLiteral("149'.10")},
        {QStringLiteral("淋"), QStringLiteral("85.8")},  {QStringLiteral("街"), QStringLiteral("144.6")},
        {QStringLiteral("哀"), QStringLiteral("30.6")},  {QStringLiteral("天"), QStringLiteral("37.1")},
        {QStringLiteral("儿"), QStringLiteral("10.0")},  {QStringLiteral("门"), QStringLiteral("169'.0")},
        {QStringLiteral("区"), QStringLiteral("23.2")},  {QStringLiteral("牡"), QStringLiteral("93.3")},
        {QStringLiteral("美"), QStringLiteral("123.3")}, {QStringLiteral("恭"), QStringLiteral("61.6")},
        {QStringLiteral("收"), QStringLiteral("66.2")},  {QStringLiteral("电"), QStringLiteral("102.0")},
        {QStringLiteral("王"), QStringLiteral("96.-1")}, {QStringLiteral("和"), QStringLiteral("30.5")},
        {QStringLiteral("三"), QStringLiteral("1.2")},
    };
    QString text;
    for (const auto& [character, value] : radicals)
        text += unihanLine(character, QStringLiteral("kRSUnicode"), value);
    return Unihan::parse(text);
}

} // namespace

class TestPackCharacters : public QObject {
    Q_OBJECT

private slots:
    // The comment line looks like a kTGH entry but must be ignored, and its CR LF ending must be
    // accepted. generalStandard(3500) is expected to list the characters whose kTGH number is at
    // most 3500, in number order. So 一 (1) comes before 乙 (2) although its line is later, and 丂
    // (3501) is left out. kCantonese is not kept, so field returns an empty string for it.
    void unihanKeepsThePackFieldsAndTheTableOrder()
    {
        const Unihan unihan = Unihan::parse(
            QStringLiteral("# comment\tkTGH\t2013:1\r\n")
            + unihanLine(QStringLiteral("乙"), QStringLiteral("kTGH"), QStringLiteral("2013:2"))
            + unihanLine(QStringLiteral("一"), QStringLiteral("kTGH"), QStringLiteral("2013:1"))
            + unihanLine(QStringLiteral("丂"), QStringLiteral("kTGH"), QStringLiteral("2013:3501"))
            + unihanLine(QStringLiteral("一"), QStringLiteral("kDefinition"), QStringLiteral("one; a, an"))
            + unihanLine(QStringLiteral("一"), QStringLiteral("kCantonese"), QStringLiteral("jat1"))
            + unihanLine(QStringLiteral("𠀀"), QStringLiteral("kMandarin"), QStringLiteral("qiū")));
        QCOMPARE(unihan.generalStandard(3500), (QStringList{QStringLiteral("一"), QStringLiteral("乙")}));
        QCOMPARE(unihan.field(QStringLiteral("一"), QStringLiteral("kDefinition")), QStringLiteral("one; a, an"));
        QCOMPARE(unihan.field(QStringLiteral("一"), QStringLiteral("kCantonese")), QString());
        // Characters beyond the first plane are keyed by their full text.
        QCOMPARE(unihan.field(QStringLiteral("𠀀"), QStringLiteral("kMandarin")), QStringLiteral("qiū"));
    }

    // Each row gives one character's raw kTGHZ2013 table, kHanyuPinlu counts, kMandarin,
    // kHanyuPinyin and exception, plus the full reading list expected. The slot expects the main
    // reading to be that list's first item.
    void readings_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("pinlu");
        QTest::addColumn<QString>("mandarin");
        QTest::addColumn<QString>("hanyuPinyin");
        QTest::addColumn<QString>("exception");
        QTest::addColumn<QStringList>("all");

        // The counts 1879 and 1179 decide the order, so zhǎng leads even though the table lists
        // cháng first.
        QTest::newRow("the most counted toned reading") << "038.110:cháng 466.110:zhǎng"
                                                        << "zhǎng(1879) cháng(1179)"
                                                        << "zhǎng"
                                                        << ""
                                                        << "" << QStringList{"zhǎng", "cháng"};
        // Same data as the row above, but the exception moves cháng ahead of the higher-counted
        // zhǎng, and zhǎng stays in the list.
        QTest::newRow("the exception list overrides the counts") << "038.110:cháng 466.110:zhǎng"
                                                                 << "zhǎng(1879) cháng(1179)"
                                                                 << "zhǎng"
                                                                 << ""
                                                                 << "cháng" << QStringList{"cháng", "zhǎng"};
        // The neutral de leads with 5096. That is more than twice dé's 1496, and also more than
        // twice 1496 + 637. kMandarin's dé does not decide.
        QTest::newRow("a particle first: neutral") << "069.040:dé 069.090:de 069.110:děi"
                                                   << "de(5096) dé(1496) děi(637)"
                                                   << "dé"
                                                   << ""
                                                   << "" << QStringList{"de", "dé", "děi"};
        // de has the larger count, but 7394 is less than twice dì's 4976 (9952), so the toned dì
        // leads. kMandarin's order "de dì" is not followed.
        QTest::newRow("a neutral reading not twice the toned ones") << "069.070:de 072.060:dì"
                                                                    << "de(7394) dì(4976)"
                                                                    << "de dì"
                                                                    << ""
                                                                    << "" << QStringList{"dì", "de"};
        // liǎo appears in two table entries, one of them with two comma-separated places, yet it
        // is listed only once.
        QTest::newRow("places of one reading are one reading") << "212.080:le 223.010,223.020:liǎo 230.010:liǎo"
                                                               << "le(30101) liǎo(654)"
                                                               << "le"
                                                               << ""
                                                               << "" << QStringList{"le", "liǎo"};
        // The only count is for the toneless guan, which matches neither toned reading.
        // kMandarin's guàn therefore leads, ahead of the table's first, guān.
        QTest::newRow("counts for other readings only: the first of kMandarin") << "150.010:guān 151.020:guàn"
                                                                                << "guan(3)"
                                                                                << "guàn"
                                                                                << ""
                                                                                << "" << QStringList{"guàn", "guān"};
        // kMandarin's ǎo is not among the table readings, so it is neither used nor added. The
        // table order is kept, with ào first.
        QTest::newRow("kMandarin outside the table: the table's first") << "010.010:ào 020.020:niù"
                                                                        << ""
                                                                        << "ǎo"
                                                                        << ""
                                                                        << "" << QStringList{"ào", "niù"};
        // With no table, kMandarin's readings are used in their given order.
        QTest::newRow("no table entry: kMandarin") << ""
                                                   << ""
                                                   << "zhōng zhòng"
                                                   << ""
                                                   << "" << QStringList{"zhōng", "zhòng"};
        // The readings come in kHanyuPinyin order, and le from the second entry appears only once.
        QTest::newRow("only kHanyuPinyin") << ""
                                           << ""
                                           << ""
                                           << "10048.060:liǎo,le,liào 10049.010:le"
                                           << "" << QStringList{"liǎo", "le", "liào"};
        // An empty list. all.value(0) in the slot then expects an empty main reading.
        QTest::newRow("no data") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "" << QStringList{};
    }
    void readings()
    {
        QFETCH(QString, table);
        QFETCH(QString, pinlu);
        QFETCH(QString, mandarin);
        QFETCH(QString, hanyuPinyin);
        QFETCH(QString, exception);
        QFETCH(QStringList, all);
        const QString character = QStringLiteral("字");
        // Empty columns produce no lines here, so each row sees only the fields it fills.
        const Unihan unihan =
            Unihan::parse(unihanLines(character, {u"kTGHZ2013=" + table, u"kHanyuPinlu=" + pinlu,
                                                  u"kMandarin=" + mandarin, u"kHanyuPinyin=" + hanyuPinyin}));
        QHash<QString, QString> exceptions;
        if (!exception.isEmpty())
            exceptions.insert(character, exception);
        const pack::Readings readings = ReadingChooser(unihan, exceptions).of(character);
        QCOMPARE(readings.all, all);
        // value(0) gives an empty string for the empty "no data" list, where [0] would be out of
        // range.
        QCOMPARE(readings.main, all.value(0));
    }

    // 长 has only the reading cháng, so an exception naming zhǎng is expected to make the
    // constructor throw core::Error.
    void anExceptionOutsideTheReadingsIsRejected()
    {
        const Unihan unihan = Unihan::parse(
            unihanLine(QStringLiteral("长"), QStringLiteral("kTGHZ2013"), QStringLiteral("038.110:cháng")));
        QVERIFY_THROWS_EXCEPTION(core::Error,
                                 ReadingChooser(unihan, {{QStringLiteral("长"), QStringLiteral("zhǎng")}}));
    }

    // Expected behaviour: '#' starts a comment anywhere on a line, blank lines are skipped, CR LF
    // is accepted, and the spaces before a trailing comment are ignored. That leaves two entries.
    void readingExceptionsParse()
    {
        const auto exceptions =
            pack::parseReadingExceptions(QStringLiteral("# particles\n\n长 cháng  # 长城\r\n谁 shéi\n"));
        QCOMPARE(exceptions.size(), 2);
        QCOMPARE(exceptions.value(QStringLiteral("长")), QStringLiteral("cháng"));
        QCOMPARE(exceptions.value(QStringLiteral("谁")), QStringLiteral("shéi"));
    }

    void readingExceptionErrors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("no reading") << "# list\n长\n"
                                    << "Line 2 ";
        QTest::newRow("a third field") << "长 cháng zhǎng\n"
                                       << "Line 1 ";
        QTest::newRow("two characters") << "长城 cháng\n"
                                        << "Line 1 ";
        // Readings must carry tone marks; a tone digit as in chang2 is rejected.
        QTest::newRow("a numbered reading") << "长 chang2\n"
                                            << "Line 1 ";
        QTest::newRow("a character twice") << "长 cháng\n谁 shéi\n长 zhǎng\n"
                                           << "Line 3 ";
    }
    void readingExceptionErrors()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);
        try {
            pack::parseReadingExceptions(text);
            // QFAIL returns from the slot instead of throwing, so it is reached only when parsing
            // returned normally and is never caught below.
            QFAIL("no error");
        } catch (const core::Error& error) {
            QVERIFY2(error.text().startsWith(line), qPrintable(error.text()));
        }
    }

    // Each row names a character and the radical and structure (in the Chinese labels the pages
    // show) expected from decomposition, componentUnihan's radical numbers and the two exception
    // lines built in components().
    void components_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("radical");
        QTest::addColumn<QString>("structure");
        QTest::newRow("他: 亻 beside") << "他"
                                       << "亻"
                                       << "左右";
        QTest::newRow("河: 氵 beside") << "河"
                                       << "氵"
                                       << "左右";
        QTest::newRow("这: 辶 around a corner") << "这"
                                                << "辶"
                                                << "半包围";
        QTest::newRow("国: all around") << "国"
                                        << "囗"
                                        << "全包围";
        QTest::newRow("品: three of one") << "品"
                                          << "口"
                                          << "品字";
        QTest::newRow("是: over") << "是"
                                  << "日"
                                  << "上下";
        // 谢 is a(讠,射) and 射 is a(身,寸), so the nested side-by-side part adds a column and gives
        // 左中右.
        QTest::newRow("谢: a side of two columns") << "谢"
                                                   << "讠"
                                                   << "左中右";
        // 林 is ra(木), a repeated part, which counts as one column, so 淋 stays 左右.
        QTest::newRow("淋: a doubled part is one column") << "淋"
                                                          << "氵"
                                                          << "左右";
        // The expected radical 行 appears nowhere in 街's decomposition. It must come from the
        // radical number, while a(彳,圭,亍) gives three columns.
        QTest::newRow("街: three parts across") << "街"
                                                << "行"
                                                << "左中右";
        // 口 sits between the two halves of the split 衣, which gives 上中下.
        QTest::newRow("哀: split by the middle") << "哀"
                                                 << "口"
                                                 << "上中下";
        // d/t joins touching parts, and the row expects 独体 rather than 上下.
        QTest::newRow("天: touching parts") << "天"
                                            << "大"
                                            << "独体";
        QTest::newRow("儿: strokes only") << "儿"
                                          << "儿"
                                          << "独体";
        // 门's first part is the number 37698, which has its own line d(丶,丨). The row expects 门 to
        // be its own radical and 独体.
        QTest::newRow("门: a numbered stroke group") << "门"
                                                     << "门"
                                                     << "独体";
        // 一 has two decomposition lines, c() and me(一); the row expects the first, c(), to set the
        // structure.
        QTest::newRow("一: the first line counts") << "一"
                                                   << "一"
                                                   << "独体";
        QTest::newRow("区: 匸 is folded into 匚") << "区"
                                                  << "匚"
                                                  << "半包围";
        QTest::newRow("牡: 牛 on the left is 牜") << "牡"
                                                  << "牜"
                                                  << "左右";
        QTest::newRow("美: 羊 on top is ⺶") << "美"
                                             << "⺶"
                                             << "上下";
        QTest::newRow("恭: the heart below") << "恭"
                                             << "⺗"
                                             << "上下";
        QTest::newRow("收: 攴 as 攵") << "收"
                                      << "攵"
                                      << "左右";
        // 电's number ends in .0, yet its radical is expected to be 田. d/m gives 独体.
        QTest::newRow("电: no extra strokes, yet under 田") << "电"
                                                            << "田"
                                                            << "独体";
        // 王 has a radical number but no decomposition line, so the radical is known and the
        // structure stays empty.
        QTest::newRow("王: its own radical") << "王"
                                             << "王"
                                             << "";
        // The exception "和 禾 -" replaces the radical that 和's number would give. Its '-' keeps the
        // structure from a(禾,口).
        QTest::newRow("和: exception radical") << "和"
                                               << "禾"
                                               << "左右";
        // The exception "三 - 独体" keeps the radical from the number and replaces the structure that
        // d(一,二) would give.
        QTest::newRow("三: exception structure") << "三"
                                                 << "一"
                                                 << "独体";
        // 丂 is in neither componentUnihan nor the decomposition, so both fields are expected to be
        // empty.
        QTest::newRow("unknown") << "丂"
                                 << ""
                                 << "";
    }
    void components()
    {
        QFETCH(QString, character);
        QFETCH(QString, radical);
        QFETCH(QString, structure);
        const Unihan unihan = componentUnihan();
        // Every row shares this one chooser and its two exception lines; each line is character,
        // radical or '-', and structure or '-'.
        const ComponentChooser chooser(unihan, decomposition,
                                       pack::parseComponentExceptions(QStringLiteral("和 禾 -\n三 - 独体\n")));
        const Components components = chooser.of(character);
        QCOMPARE(components.radical, radical);
        QCOMPARE(components.structure, structure);
    }

    void componentExceptionErrors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("two fields") << "# list\n和 禾\n"
                                    << "Line 2 ";
        QTest::newRow("a radical of two characters") << "和 禾口 左右\n"
                                                     << "Line 1 ";
        // This is the only row that checks the wording after the line number, not just the prefix.
        QTest::newRow("an unknown structure") << "和 禾 -\n三 - 左下\n"
                                              << "Line 2 of the component exceptions names an unknown structure";
        // The duplicate 和 is reported on its second line, even though the radical differs.
        QTest::newRow("a character twice") << "和 禾 -\n和 口 -\n"
                                           << "Line 2 ";
    }
    void componentExceptionErrors()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);
        try {
            pack::parseComponentExceptions(text);
            // Reached only if parsing returned without throwing.
            QFAIL("no error");
        } catch (const core::Error& error) {
            QVERIFY2(error.text().startsWith(line), qPrintable(error.text()));
        }
    }

    // Sound names are the pinyin without marks plus a tone digit, with 0 for neutral and v for ü.
    void recordSoundNames_data()
    {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("soundName");
        QTest::newRow("first tone") << "zhōng"
                                    << "zhong1";
        QTest::newRow("neutral") << "de"
                                 << "de0";
        QTest::newRow("ü") << "lǜ"
                           << "lv4";
        // The mark sits on the e of üe, and the name still takes tone 4 and keeps both vowels as
        // "ve".
        QTest::newRow("üe") << "lüè"
                            << "lve4";
    }
    // The Unihan holds only kMandarin, and the chooser has no exceptions, an empty decomposition
    // and an empty fallback map, so only the reading feeds the sound name.
    void recordSoundNames()
    {
        QFETCH(QString, reading);
        QFETCH(QString, soundName);
        const QString character = QStringLiteral("字");
        const Unihan unihan = Unihan::parse(unihanLine(character, QStringLiteral("kMandarin"), reading));
        const ReadingChooser readings(unihan, {});
        const ComponentChooser components(unihan, QString(), {});
        const auto records = pack::characterRecords({character}, unihan, readings, components, {});
        // One character in gives exactly one record.
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].soundName, soundName);
    }

    // Each row gives a kDefinition and a dictionary fallback, and expects the shortened English
    // the record stores.
    void recordEnglish_data()
    {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("english");
        QTest::newRow("short, as it stands") << "one; a, an; alone"
                                             << ""
                                             << "one; a, an; alone";
        // The gloss marked (Cant.) and the "Kangxi radical 24" gloss are dropped, leaving only
        // "thousand".
        QTest::newRow("notes for other languages and the radical number dropped")
            << "thousand; (Cant.) a cheater; Kangxi radical 24"
            << ""
            << "thousand";
        // Glosses are dropped whole from the end; "attain" goes rather than being cut mid-word.
        QTest::newRow("cut after the last gloss that fits")
            << "central; center, middle; in the midst of; hit (target); attain"
            << ""
            << "central; center, middle; in the midst of; hit (target)";
        // The first gloss is too long to keep whole, so it is cut at a comma. The commas inside
        // the parenthesis are not used as cut points.
        QTest::newRow("a long first gloss cut at a comma outside parentheses")
            << "noon, midday, moment, unit of land (seven mou, the area sown in one day), also time"
            << ""
            << "noon, midday, moment";
        // The parenthesised code-point reference is removed together with the space before it.
        QTest::newRow("references to other characters dropped") << "used with “pong” (U+4E53 乓) for “ping pong”"
                                                                << ""
                                                                << "used with “pong” for “ping pong”";
        // With an empty kDefinition the fallback is used: the bracketed pinyin is removed and the
        // newline becomes a space.
        QTest::newRow("the dictionary where the database has nothing") << ""
                                                                       << "aluminum (chemical element Al)[lü3]\nmetal"
                                                                       << "aluminum (chemical element Al) metal";
    }
    void recordEnglish()
    {
        QFETCH(QString, definition);
        QFETCH(QString, fallback);
        QFETCH(QString, english);
        const QString character = QStringLiteral("字");
        // unihanLine writes the kDefinition line even when the definition is empty, unlike
        // unihanLines, so the fallback row relies on the empty value being treated as nothing.
        const Unihan unihan = Unihan::parse(unihanLine(character, QStringLiteral("kDefinition"), definition));
        const ReadingChooser readings(unihan, {});
        const ComponentChooser components(unihan, QString(), {});
        const auto records = pack::characterRecords({character}, unihan, readings, components, {{character, fallback}});
        QCOMPARE(records[0].english, english);
    }
};

// Expands to a main() that runs the suite without a GUI application. The .moc include supplies the
// meta-object code for the Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(TestPackCharacters)
#include "tst_packcharacters.moc"
