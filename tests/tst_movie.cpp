#include "core/error.h"
#include "platform/movie.h"
#include "platform/movieplayback.h"
#include "swfwriter.h"

#include <QtTest>

namespace {

// A square contour of `size` twips at `origin`, filled with fill style 1.
swf::Contour square(QPoint origin, int size)
{
    swf::Contour contour{origin, {}, 1, 0};
    contour.lineTo(origin + QPoint(size, 0));
    contour.curveTo(origin + QPoint(size + 40, size / 2), origin + QPoint(size, size));
    contour.lineTo(origin + QPoint(0, size));
    contour.close();
    return contour;
}

// The movie the tests play: a shape at depth 1 from the first frame; a sprite growing a mask (a
// shape more on each of its 4 frames, then stop) placed in frame 2 as the mask over depth 3, which
// holds the shape; the main timeline moves the shape in frame 3 and stops in frame 4.
QByteArray sampleMovie(bool stops = true)
{
    swf::SwfWriter movie;
    movie.fileAttributes();
    movie.setBackgroundColor({255, 255, 255});
    movie.defineShape(1, {{{200, 10, 10, 128}}, {{40, {1, 2, 3}}}, {square({0, 0}, 400)}});
    swf::SwfWriter mask;
    for (quint16 frame = 1; frame <= 4; ++frame) {
        mask.placeObject({frame, 1, false, swf::Matrix{1, 1, 0, 0, frame * 100, 0}});
        if (frame == 4)
            mask.stop();
        mask.showFrame();
    }
    movie.defineSprite(2, mask);
    movie.placeObject({1, 1});
    movie.showFrame();
    swf::Placement maskPlacement{2, 2};
    maskPlacement.clipDepth = 3;
    movie.placeObject(maskPlacement);
    movie.placeObject({3, 1});
    movie.showFrame();
    swf::Placement moved{1, 0, true, swf::Matrix{2.0, 0.5, 0.25, -0.25, 300, -20}};
    moved.colorTransform = swf::ColorTransform{{256, 128, 256, 64}, {0, 10, -5, 0}};
    movie.placeObject(moved);
    movie.showFrame();
    if (stops)
        movie.stop();
    movie.showFrame();
    return movie.movie({0, 8000, 0, 6000}, 24);
}

// Appends a tag of `code` with `body` to the movie `bytes`, before its End tag.
QByteArray withTag(QByteArray bytes, int code, const QByteArray& body)
{
    QByteArray tag;
    tag.append(char((code << 6 | 0x3f) & 0xff));
    tag.append(char((code << 6 | 0x3f) >> 8));
    const quint32 length = quint32(body.size());
    for (int shift = 0; shift < 32; shift += 8)
        tag.append(char(length >> shift & 0xff));
    bytes.insert(bytes.size() - 2, tag + body);
    return bytes;
}

QList<quint16> depths(const platform::TimelinePlayback& playback)
{
    QList<quint16> result;
    for (const auto& [depth, object] : playback.displayList())
        result.append(depth);
    return result;
}

} // namespace

class TestMovie : public QObject {
    Q_OBJECT

private slots:
    // What the program's own writer writes comes back as written.
    void readsWhatTheWriterWrote()
    {
        const platform::Movie movie = platform::readMovie(sampleMovie());
        QCOMPARE(movie.stage, QRect(0, 0, 8000, 6000));
        QCOMPARE(movie.framesPerSecond, 24.0);
        QVERIFY(movie.background.has_value());
        QCOMPARE(movie.timeline.size(), 4);
        QVERIFY(movie.timeline[3].stops && !movie.timeline[2].stops);

        const swf::Shape& shape = movie.shapes.value(1);
        QCOMPARE(shape.fills.size(), 1);
        QCOMPARE(shape.fills[0].alpha, quint8(128));
        QCOMPARE(shape.lines[0].width, quint16(40));
        QCOMPARE(shape.contours.size(), 1);
        const swf::Contour& contour = shape.contours[0];
        QCOMPARE(contour.fill, 1);
        QCOMPARE(contour.start, QPoint(0, 0));
        QCOMPARE(contour.edges.size(), 4);
        QVERIFY(contour.edges[1].curved);
        QCOMPARE(contour.edges[1].control, QPoint(440, 200));
        QCOMPARE(contour.edges[1].anchor, QPoint(400, 400));
        QCOMPARE(contour.edges[3].anchor, QPoint(0, 0));

        QCOMPARE(movie.sprites.value(2).size(), 4);
        QCOMPARE(movie.timeline[1].commands[0].placement.clipDepth, quint16(3));
        const swf::Placement& moved = movie.timeline[2].commands[0].placement;
        QVERIFY(moved.move && moved.character == 0 && moved.matrix && moved.colorTransform);
        QCOMPARE(moved.matrix->scaleX, 2.0);
        QCOMPARE(moved.matrix->rotateSkew1, -0.25);
        QCOMPARE(moved.matrix->translateY, -20);
        QCOMPARE(moved.colorTransform->multiply[3], qint16(64));
        QCOMPARE(moved.colorTransform->add[2], qint16(-5));
    }

    // Anything beyond the program's own movies goes to a complete player, and a damaged file never
    // reads past its end.
    void refusesWhatItCannotPlay_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray movie = sampleMovie();
        QTest::newRow("compressed") << QByteArray("CWS" + movie.mid(3)) << "compressed";
        QTest::newRow("not a movie") << QByteArray("<html></html>") << "not a movie";
        QTest::newRow("cut short") << movie.left(movie.size() / 2) << "cut short";
        QTest::newRow("a script") << withTag(movie, 12, QByteArray("\x06\x00", 2)) << "scripts";
        QTest::newRow("a sound") << withTag(movie, 15, QByteArray(8, '\0')) << "tag 15";
        QTest::newRow("an undefined character")
            << withTag(movie, 26, QByteArray("\x02\x05\x00\x63\x00", 5)) << "not defined";
        QTest::newRow("a gradient") << withTag(movie, 2, QByteArray("\x09\x00\x00\x01\x10", 5)) << "gradient";
    }
    void refusesWhatItCannotPlay()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        try {
            platform::readMovie(bytes);
            QFAIL("the movie was read");
        } catch (const core::Error& error) {
            QVERIFY2(error.text().contains(reason), qPrintable(error.text()));
        }
    }

    // Frames step as a player steps them: a sprite shows its first frame when placed and goes on
    // with the frames after, a move keeps the object, and stops end the motion.
    void playsFrameByFrameUntilStill()
    {
        auto movie = std::make_shared<const platform::Movie>(platform::readMovie(sampleMovie()));
        platform::TimelinePlayback playback(movie);
        QCOMPARE(depths(playback), QList<quint16>{1});
        QVERIFY(!playback.still());

        playback.advance();
        QCOMPARE(depths(playback), (QList<quint16>{1, 2, 3}));
        const platform::MovieObject& mask = playback.displayList().at(2);
        QCOMPARE(mask.clipDepth, quint16(3));
        QCOMPARE(depths(*mask.sprite), QList<quint16>{1});

        playback.advance();
        QCOMPARE(playback.displayList().at(1).matrix.scaleX, 2.0);
        QCOMPARE(playback.displayList().at(1).colors.multiply[1], qint16(128));
        QCOMPARE(depths(*playback.displayList().at(2).sprite), (QList<quint16>{1, 2}));

        playback.advance();
        QCOMPARE(playback.frame(), 3);
        QVERIFY2(!playback.still(), "the sprite has a frame to go");
        playback.advance();
        QCOMPARE(depths(*playback.displayList().at(2).sprite), (QList<quint16>{1, 2, 3, 4}));
        QVERIFY(playback.still());
        playback.advance();
        QCOMPARE(playback.frame(), 3);
    }

    // Without a stop the timeline starts again, with what its first frame shows.
    void loopsWithoutStop()
    {
        auto movie = std::make_shared<const platform::Movie>(platform::readMovie(sampleMovie(false)));
        platform::TimelinePlayback playback(movie);
        for (int i = 0; i < 4; ++i)
            playback.advance();
        QCOMPARE(playback.frame(), 0);
        QCOMPARE(depths(playback), QList<quint16>{1});
        QCOMPARE(playback.displayList().at(1).matrix.scaleX, 1.0);
        QVERIFY(!playback.still());
    }

    // Every movie the build draws plays in the built-in player: one it could not read would quietly
    // start the web engine instead.
    void readsEveryMovieTheBuildDraws()
    {
        QStringList failures;
        int movies = 0;
        for (const QString& folder :
             {QStringLiteral(PELORIN_BIN_DIR "/data"), QStringLiteral(PELORIN_PINYIN_LESSONS)}) {
            QDirIterator files(folder, {QStringLiteral("*.swf")}, QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                ++movies;
                try {
                    platform::readMovie(file.readAll());
                } catch (const core::Error& error) {
                    failures << file.fileName() + u": " + error.text();
                }
            }
        }
        QVERIFY2(movies > 1000, "the build's movies are missing");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 5).join(u'\n')));
    }

    void composesColorTransforms()
    {
        const swf::ColorTransform fade{{256, 256, 256, 128}, {0, 0, 0, 0}};
        const swf::ColorTransform tint{{256, 256, 256, 256}, {100, 0, -300, 0}};
        const swf::Color color = fade.after(tint).apply({200, 10, 10, 255});
        QCOMPARE(color.red, quint8(255));
        QCOMPARE(color.blue, quint8(0));
        QCOMPARE(color.alpha, quint8(127));
    }
};

QTEST_GUILESS_MAIN(TestMovie)
#include "tst_movie.moc"
