/*
 * Checks the SWF producers: the bit writer, RECT and tag encoding, stroke JSON parsing, the stroke
 * animation and pinyin lesson movies, and the mapping of lesson lists to file names through the
 * sound name list. The helpers in the anonymous namespace read a produced movie or sprite back
 * into a Timeline. They split the tag stream by the same header rules a player uses and number
 * each tag with the frame it falls in. verifyHeader and verifyStopsOnLastFrame then state the
 * shared rules: a header whose length and frame count match, and exactly one stop, on the final
 * frame.
 */
#include "bitwriter.h"
#include "core/error.h"
#include "lessonfiles.h"
#include "pinyinlesson.h"
#include "strokeanimation.h"
#include "swfwriter.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

namespace {

// Tag codes as the format numbers them; code 0 is the End tag, which readTimeline treats as the
// close of a timeline.
constexpr int showFrameTag = 1;
constexpr int doActionTag = 12;
constexpr int placeObject2Tag = 26;
constexpr int defineSpriteTag = 39;
// The exact body every DoAction tag must carry; the length is given because the literal holds a
// zero byte.
const QByteArray stopAction("\x07\x00", 2);

struct Tag {
    int code = 0;
    QByteArray body;
    int frame = 0; // the frame (from 1) the tag belongs to
};

// A timeline read back tag by tag, the way a player reads it.
struct Timeline {
    quint16 declaredFrames = 0;
    QList<Tag> tags;        // without the closing End
    bool endsAtEnd = false; // an End tag closes the timeline exactly at the end of its bytes
    int shownFrames = 0;

    // Frame numbers of the tags with the given code, in stream order, one entry per tag.
    QList<int> framesOf(int code) const
    {
        QList<int> frames;
        for (const Tag& tag : tags) {
            if (tag.code == code)
                frames.append(tag.frame);
        }
        return frames;
    }
};

quint16 u16At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Each record header is a little-endian 16-bit word whose top 10 bits are the tag code and whose
// low 6 bits are the body length, 63 meaning a 32-bit length follows. Reading stops at the End tag
// or when fewer than two bytes remain, and in the latter case endsAtEnd stays false.
Timeline readTimeline(const QByteArray& bytes, qsizetype at, quint16 declaredFrames)
{
    Timeline timeline{declaredFrames};
    while (at + 2 <= bytes.size()) {
        const quint16 head = u16At(bytes, at);
        at += 2;
        qsizetype length = head & 0x3f;
        if (length == 0x3f) {
            length = qFromLittleEndian<quint32>(bytes.constData() + at);
            at += 4;
        }
        if (head >> 6 == 0) {
            // An End with a body, or any byte after it, leaves endsAtEnd false.
            timeline.endsAtEnd = length == 0 && at == bytes.size();
            break;
        }
        // The frame is taken before the count grows, so a ShowFrame belongs to the frame it closes
        // and tags before the first ShowFrame belong to frame 1.
        timeline.tags.append({head >> 6, bytes.mid(at, length), timeline.shownFrames + 1});
        if (head >> 6 == showFrameTag)
            ++timeline.shownFrames;
        at += length;
    }
    return timeline;
}

// The header is "FWS", the version, the file length, the frame RECT, the frame rate and count.
qsizetype frameRateOffset(const QByteArray& movie)
{
    // The RECT's first 5 bits give the bits per field, and four fields follow. For the stage RECT
    // below, 0x70 gives 14, so 5 + 56 = 61 bits round up to 8 bytes and the rate starts at offset
    // 16.
    const int rectBits = 5 + 4 * (quint8(movie.at(8)) >> 3);
    return 8 + (rectBits + 7) / 8;
}

Timeline readMovie(const QByteArray& movie)
{
    // The frame rate takes two bytes and the frame count two more, after which the tags begin.
    const qsizetype counts = frameRateOffset(movie) + 2;
    return readTimeline(movie, counts + 2, u16At(movie, counts));
}

Timeline readSprite(const QByteArray& body)
{
    // A DefineSprite body starts with the sprite id and its frame count, two bytes each.
    return readTimeline(body, 4, u16At(body, 2));
}

// A timeline that plays on must stop on its last frame and nowhere else: a movie or sprite without
// the stop loops, and the learner sees the strokes wiped and written again.
void verifyStopsOnLastFrame(const Timeline& timeline)
{
    QVERIFY(timeline.endsAtEnd);
    // Every declared frame must be shown, no more and no fewer.
    QCOMPARE(timeline.shownFrames, int(timeline.declaredFrames));
    // Exactly one DoAction, lying in the last shown frame.
    QCOMPARE(timeline.framesOf(doActionTag), QList<int>{timeline.shownFrames});
    for (const Tag& tag : timeline.tags) {
        if (tag.code == doActionTag)
            QCOMPARE(tag.body, stopAction);
    }
}

void verifyHeader(const QByteArray& movie, quint16 frames)
{
    QVERIFY(movie.startsWith("FWS"));
    // The version byte must be 8, and the 32-bit length at offset 4 must be the movie's full size.
    QCOMPARE(int(movie.at(3)), 8);
    QCOMPARE(qFromLittleEndian<quint32>(movie.constData() + 4), quint32(movie.size()));
    // After the RECT come two fixed rate bytes and then the frame count as a little-endian 16-bit
    // value.
    QCOMPARE(movie.mid(frameRateOffset(movie), 4), QByteArray("\x00\x18", 2) + char(frames & 0xff) + char(frames >> 8));
}

QByteArray strokeFile(const QString& character)
{
    // Stroke data comes from the hanzi-writer-data package in the source tree; a missing character
    // ends the whole run.
    QFile file(
        QStringLiteral(PELORIN_SOURCE_DIR "/third_party/npm/node_modules/hanzi-writer-data/%1.json").arg(character));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing stroke data for %s", qPrintable(character));
    return file.readAll();
}

// Each entry is a character followed by its sound name, ended by a space before the newline except
// the last. 中 appears twice so that the first occurrence must win, and the first 好 has only a
// space after it, no name.
const QString soundNames =
    QStringLiteral("一yi1 \n中zhong1 \n国guo2 \n\U00020000qiu1 \n中zhong4 \n好 好hao3 \n丁ding1");

} // namespace

class TestStrokeSwf : public QObject {
    Q_OBJECT

private slots:
    void minimalBitCounts_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("signedBits");
        QTest::addColumn<int>("unsignedBits"); // -1: no unsigned value
        // A signed field needs one bit more than the magnitude for the sign: 127 fits 8 bits, 128
        // needs 9, and -128 fits 8. Zero still takes one bit either way.
        QTest::newRow("0") << qint64(0) << 1 << 1;
        QTest::newRow("1") << qint64(1) << 2 << 1;
        QTest::newRow("2") << qint64(2) << 3 << 2;
        QTest::newRow("127") << qint64(127) << 8 << 7;
        QTest::newRow("128") << qint64(128) << 9 << 8;
        QTest::newRow("255") << qint64(255) << 9 << 8;
        QTest::newRow("256") << qint64(256) << 10 << 9;
        QTest::newRow("65535") << qint64(65535) << 17 << 16;
        QTest::newRow("2^32-1") << qint64(0xFFFFFFFF) << 33 << 32;
        QTest::newRow("-1") << qint64(-1) << 1 << -1;
        QTest::newRow("-2") << qint64(-2) << 2 << -1;
        QTest::newRow("-128") << qint64(-128) << 8 << -1;
        QTest::newRow("-129") << qint64(-129) << 9 << -1;
        QTest::newRow("-65536") << qint64(-65536) << 17 << -1;
    }
    void minimalBitCounts()
    {
        QFETCH(qint64, value);
        QFETCH(int, signedBits);
        QFETCH(int, unsignedBits);
        QCOMPARE(swf::BitWriter::signedBits(value), signedBits);
        if (unsignedBits > 0)
            QCOMPARE(swf::BitWriter::unsignedBits(quint32(value)), unsignedBits);
    }

    // Every field follows a 3-bit field 101, so it starts in the middle of a byte.
    void bitFields_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<QByteArray>("bytes");
        // The prefix 101 leaves the field at bit 3: 5 in three bits gives 101 101, padded with
        // zeros to 1011 0100, that is b4.
        QTest::newRow("unsigned 5 in 3") << qint64(5) << 3 << false << QByteArray::fromHex("b4");
        // 0xFF cut to four bits keeps 1111, giving 1011 1110, that is be.
        QTest::newRow("unsigned keeps only the low bits") << qint64(0xFF) << 4 << false << QByteArray::fromHex("be");
        QTest::newRow("unsigned across a byte") << qint64(0x1FF) << 9 << false << QByteArray::fromHex("bff0");
        QTest::newRow("unsigned 32 bits") << qint64(0xFFFFFFFF) << 32 << false << QByteArray::fromHex("bfffffffe0");
        QTest::newRow("signed 1 in 2") << qint64(1) << 2 << true << QByteArray::fromHex("a8");
        QTest::newRow("signed -1 in 3") << qint64(-1) << 3 << true << QByteArray::fromHex("bc");
        QTest::newRow("signed -2 in 2") << qint64(-2) << 2 << true << QByteArray::fromHex("b0");
        QTest::newRow("signed -4 in 3") << qint64(-4) << 3 << true << QByteArray::fromHex("b0");
        // Signed 5 in eight bits is 0000 0101, so 101 0000 0101 padded gives 1010 0000 1010 0000,
        // a0 a0.
        QTest::newRow("signed 5 across a byte") << qint64(5) << 8 << true << QByteArray::fromHex("a0a0");
        QTest::newRow("signed -129 across a byte") << qint64(-129) << 9 << true << QByteArray::fromHex("b7f0");
        QTest::newRow("signed -1 in 32") << qint64(-1) << 32 << true << QByteArray::fromHex("bfffffffe0");
        QTest::newRow("signed 0 in 1") << qint64(0) << 1 << true << QByteArray::fromHex("a0");
    }
    void bitFields()
    {
        QFETCH(qint64, value);
        QFETCH(int, bits);
        QFETCH(bool, isSigned);
        QFETCH(QByteArray, bytes);
        swf::BitWriter writer;
        writer.writeUnsigned(0b101, 3);
        if (isSigned)
            writer.writeSigned(qint32(value), bits);
        else
            writer.writeUnsigned(quint32(value), bits);
        QCOMPARE(writer.bytes().toHex(), bytes.toHex());
    }

    void alignStartsTheNextByte()
    {
        swf::BitWriter writer;
        writer.align(); // nothing written yet: no empty byte
        writer.writeUnsigned(1, 1);
        writer.align();
        writer.writeUnsigned(1, 1);
        // Each single 1 bit is padded to a full byte, 1000 0000, and the first align added
        // nothing.
        QCOMPARE(writer.bytes().toHex(), QByteArray("8080"));
    }

    // The count of bits comes from the widest of the four values, negative ones included (the
    // brush's shapes lie round their origin).
    void rectRecords_data()
    {
        QTest::addColumn<int>("xMin");
        QTest::addColumn<int>("xMax");
        QTest::addColumn<int>("yMin");
        QTest::addColumn<int>("yMax");
        QTest::addColumn<QByteArray>("bytes");
        // 6400 needs 14 signed bits, so the count field holds 01110 and the RECT takes 5 + 4 × 14
        // = 61 bits, eight bytes.
        QTest::newRow("the stage") << 0 << 6400 << 0 << 6400 << QByteArray::fromHex("70000c800000c800");
        QTest::newRow("round the origin") << -100 << 100 << -50 << 50 << QByteArray::fromHex("44e3267190");
        // Zero still needs one bit, so the RECT is 00001 followed by four 0 bits, nine bits padded
        // to two bytes: 08 00.
        QTest::newRow("empty") << 0 << 0 << 0 << 0 << QByteArray::fromHex("0800");
    }
    void rectRecords()
    {
        QFETCH(int, xMin);
        QFETCH(int, xMax);
        QFETCH(int, yMin);
        QFETCH(int, yMax);
        QFETCH(QByteArray, bytes);
        QCOMPARE(swf::encodeRect({xMin, xMax, yMin, yMax}).toHex(), bytes.toHex());
    }

    // A body of 63 bytes no longer fits the short tag header, where the length 63 means "read the
    // long length that follows".
    void tagOf63BytesTakesTheLongHeader()
    {
        // The sprite's tags come to 5 + 26 × 2 = 57 bytes, and with the id, the frame count and
        // End the DefineSprite body reaches 63.
        swf::SwfWriter sprite;
        sprite.setBackgroundColor({}); // 5 bytes
        for (int frame = 0; frame < 26; ++frame)
            sprite.showFrame(); // 2 bytes each
        swf::SwfWriter movie;
        movie.defineSprite(1, sprite); // id, frame count, the tags, End: 63 bytes
        // Two zero bytes form an End tag after the movie's tags so the outer read closes cleanly;
        // the 0 passed as declared frames is not checked.
        const Timeline timeline = readTimeline(movie.tags() + QByteArray(2, '\0'), 0, 0);
        QVERIFY(timeline.endsAtEnd);
        QCOMPARE(timeline.tags.size(), 1);
        QCOMPARE(timeline.tags.front().body.size(), 63);
        const Timeline inner = readSprite(timeline.tags.front().body);
        QVERIFY(inner.endsAtEnd);
        QCOMPARE(inner.shownFrames, 26);
        QCOMPARE(int(inner.declaredFrames), 26);
    }

    void readsACharacterFile()
    {
        const swf::StrokeData data = swf::readStrokeData(strokeFile(QStringLiteral("中")));
        QCOMPARE(data.outlines.size(), 4);
        QCOMPARE(data.medians.size(), 4);
        for (const auto& outline : data.outlines)
            QVERIFY(!outline.isEmpty());
        // The last stroke of 中 is the long vertical, written downwards (y grows upwards).
        const QList<QPointF>& vertical = data.medians.back();
        QCOMPARE(vertical.front(), QPointF(449, 823));
        QVERIFY(vertical.back().y() < 0);
    }

    void rejectsMalformedStrokeData_data()
    {
        QTest::addColumn<QByteArray>("json");
        const QByteArray path = R"("M 0 0 L 10 0 L 10 10 Z")";
        QTest::newRow("not JSON") << QByteArray("strokes");
        QTest::newRow("an array") << QByteArray("[]");
        QTest::newRow("no strokes") << R"({"medians": [[[0, 0]]]})" + QByteArray();
        QTest::newRow("no stroke at all") << QByteArray(R"({"strokes": [], "medians": []})");
        QTest::newRow("fewer medians") << R"({"strokes": [)" + path + "," + path + R"(], "medians": [[[0, 0]]]})";
        QTest::newRow("median without points") << R"({"strokes": [)" + path + R"(], "medians": [[]]})";
        QTest::newRow("point of one number") << R"({"strokes": [)" + path + R"(], "medians": [[[0]]]})";
        QTest::newRow("point of texts") << R"({"strokes": [)" + path + R"(], "medians": [[["0", "0"]]]})";
        QTest::newRow("stroke not a text") << QByteArray(R"({"strokes": [5], "medians": [[[0, 0]]]})");
        QTest::newRow("stroke without outline") << QByteArray(R"({"strokes": [""], "medians": [[[0, 0]]]})");
        QTest::newRow("unknown path command")
            << QByteArray(R"({"strokes": ["M 0 0 A 1 1 0 0 0 5 5 Z"], "medians": [[[0, 0]]]})");
        QTest::newRow("path lacks a number") << QByteArray(R"({"strokes": ["M 0 0 L 10 Z"], "medians": [[[0, 0]]]})");
    }
    void rejectsMalformedStrokeData()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(core::Error, swf::readStrokeData(json));
    }

    void strokeAnimation_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("one stroke") << "一";
        QTest::newRow("four strokes") << "中";
        QTest::newRow("thirty strokes") << "爨";
    }
    void strokeAnimation()
    {
        QFETCH(QString, character);
        const swf::StrokeData data = swf::readStrokeData(strokeFile(character));
        const swf::StrokeAnimation animation(data);
        const QByteArray movie = animation.toSwf();
        verifyHeader(movie, quint16(animation.frameCount()));
        // QVERIFY and QCOMPARE inside a helper return only from that helper, so the test stops
        // itself here instead of parsing a broken movie.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(movie.mid(8).startsWith(swf::encodeRect({0, 6400, 0, 6400})));
        const Timeline timeline = readMovie(movie);
        verifyStopsOnLastFrame(timeline);
        if (QTest::currentTestFailed())
            return;

        // The faint character shows alone first; then the strokes follow one another, each in a
        // few frames, and the movie does not stop before the last one is written.
        const qsizetype strokes = data.medians.size();
        int firstFree = 2; // frame 1 shows the faint character alone
        QList<int> starts;
        // Each stroke must start no earlier than the frame after the previous one ends, and last
        // from 5 frames up to two seconds' worth.
        for (qsizetype k = 0; k < strokes; ++k) {
            QVERIFY(animation.startFrame(k) >= firstFree);
            QVERIFY(animation.strokeFrames(k) >= 5);
            QVERIFY(animation.strokeFrames(k) <= 2 * swf::StrokeAnimation::framesPerSecond);
            firstFree = animation.startFrame(k) + animation.strokeFrames(k);
            starts.append(animation.startFrame(k));
        }
        // firstFree - 1 is the last frame of the last stroke, which must lie inside the movie.
        QVERIFY(animation.frameCount() >= firstFree - 1);

        // Each stroke enters with its mask (a placement with a clip depth) on its start frame, and
        // the mask's own timeline grows over the stroke's frames and then stops.
        QList<int> maskFrames;
        QList<quint16> maskIds;
        for (const Tag& tag : timeline.tags) {
            // PlaceObject2's first byte holds its flags: 0x40 marks a clip depth, the mask, and
            // 0x02 a placed character, whose id comes after the flags byte and the two-byte depth,
            // at offset 3.
            if (tag.code == placeObject2Tag && (quint8(tag.body.at(0)) & 0x40)) {
                QVERIFY(quint8(tag.body.at(0)) & 0x02);
                maskFrames.append(tag.frame);
                maskIds.append(u16At(tag.body, 3));
            }
        }
        // Masks enter on exactly the stroke start frames, in stroke order.
        QCOMPARE(maskFrames, starts);
        for (qsizetype k = 0; k < strokes; ++k) {
            // Finds the DefineSprite whose id, its first two bytes, matches the mask's placed
            // character.
            const auto sprite = std::find_if(timeline.tags.begin(), timeline.tags.end(), [&](const Tag& tag) {
                return tag.code == defineSpriteTag && u16At(tag.body, 0) == maskIds[k];
            });
            QVERIFY(sprite != timeline.tags.end());
            const Timeline mask = readSprite(sprite->body);
            // The mask sprite lasts exactly as many frames as its stroke.
            QCOMPARE(int(mask.declaredFrames), animation.strokeFrames(k));
            verifyStopsOnLastFrame(mask);
        }
    }

    // An edge longer than the format's widest field must not wrap round into a wrong shape.
    void refusesAStrokeTooLargeForTheFormat()
    {
        const QByteArray json = R"({"strokes": ["M 0 0 L 20000 0 L 20000 10 Z"], "medians": [[[0, 5], [20000, 5]]]})";
        const swf::StrokeAnimation animation(swf::readStrokeData(json));
        QVERIFY_THROWS_EXCEPTION(core::Error, animation.toSwf());
    }

    void soundName_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("name");
        QTest::newRow("entry in the middle") << "国"
                                             << "guo2";
        // 中 is listed as zhong1 and later as zhong4, and the lookup returns the first.
        QTest::newRow("first occurrence counts") << "中"
                                                 << "zhong1";
        QTest::newRow("last entry without a space") << "丁"
                                                    << "ding1";
        // A character of two UTF-16 units must still match as a whole.
        QTest::newRow("character beyond the basic plane") << "\U00020000"
                                                          << "qiu1";
    }
    void soundName()
    {
        QFETCH(QString, character);
        QFETCH(QString, name);
        QCOMPARE(swf::soundName(soundNames, character), name);
    }

    void missingSoundNameNamesTheCharacter_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("absent") << "人";
        QTest::newRow("first occurrence without a name") << "好";
    }
    void missingSoundNameNamesTheCharacter()
    {
        QFETCH(QString, character);
        // Each character is tried alone and after other lines, so the error must name it wherever
        // it stands in the list.
        for (const QString& lessonList : QStringList{character, "中\n一" + character}) {
            try {
                swf::lessonFiles(lessonList, soundNames);
                QFAIL("no error");
            } catch (const core::Error& error) {
                QVERIFY2(error.text().contains(character), qPrintable(error.text()));
            }
        }
    }

    void lessonFiles_data()
    {
        QTest::addColumn<QString>("lessonList");
        QTest::addColumn<QStringList>("files");
        // A file name is the sound name, an underscore, the zero-based line number and .swf; each
        // character on a line gets its own file.
        QTest::newRow("lessons numbered from 0 by line")
            << "中国\n一\n"
            << QStringList{"中 zhong1_0.swf", "国 guo2_0.swf", "一 yi1_1.swf"};
        QTest::newRow("CRLF, no final line break") << "中\r\n国" << QStringList{"中 zhong1_0.swf", "国 guo2_1.swf"};
        // The empty line still counts, so 国 on the third line is lesson 2.
        QTest::newRow("an empty line is a lesson") << "中\n\n国\n" << QStringList{"中 zhong1_0.swf", "国 guo2_2.swf"};
        QTest::newRow("a character beyond the basic plane")
            << "\U00020000中" << QStringList{"\U00020000 qiu1_0.swf", "中 zhong1_0.swf"};
        QTest::newRow("a character in two lessons") << "中\n中" << QStringList{"中 zhong1_0.swf", "中 zhong1_1.swf"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void lessonFiles()
    {
        QFETCH(QString, lessonList);
        QFETCH(QStringList, files);
        QStringList read;
        for (const swf::LessonFile& file : swf::lessonFiles(lessonList, soundNames))
            read.append(file.character + u' ' + file.fileName);
        QCOMPARE(read, files);
    }

    void pinyinLessonRejects_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::newRow("empty") << "";
        QTest::newRow("digit") << "a1";
        QTest::newRow("space") << "b a";
        QTest::newRow("tone mark") << "ā";
        QTest::newRow("Chinese character") << "中";
        QTest::newRow("Greek letter") << "β";
        QTest::newRow("punctuation") << "b!";
    }
    void pinyinLessonRejects()
    {
        QFETCH(QString, letters);
        // The constructor itself throws, before any movie is made.
        QVERIFY_THROWS_EXCEPTION(core::Error, swf::PinyinLesson{letters});
    }

    void pinyinLesson_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("poses");
        // b has two poses, while zh, ng and ü each count as one sound.
        QTest::newRow("b: closed lips, then the burst") << "b" << 2;
        QTest::newRow("zh is one sound") << "zh" << 1;
        QTest::newRow("ü") << "ü" << 1;
        QTest::newRow("v stands for ü") << "ve" << 2;
        QTest::newRow("ng is one sound") << "ang" << 2;
    }
    void pinyinLesson()
    {
        QFETCH(QString, letters);
        QFETCH(int, poses);
        const swf::PinyinLesson lesson(letters);
        QCOMPARE(lesson.poses().size(), poses);
        const QByteArray movie = lesson.toSwf();
        const Timeline timeline = readMovie(movie);
        // The frame count in the header must equal the number of frames actually shown.
        verifyHeader(movie, timeline.shownFrames);
        verifyStopsOnLastFrame(timeline);
    }
};

QTEST_GUILESS_MAIN(TestStrokeSwf)
#include "tst_strokeswf.moc"
