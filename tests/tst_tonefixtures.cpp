/*
 * Runs the tone judgement over folders of recorded takes and requires a least share of syllables
 * judged right in each folder. Each data row picks a folder, whether one-syllable takes or
 * multi-syllable words are judged, and the threshold. The test reads that folder's manifest,
 * tracks the pitch of each listed take and judges it against the tones spokenTones derives from
 * the manifest's pinyin, tallying the verdicts. How many takes findSyllables cuts into the right
 * number of syllables unaided is only logged, never asserted.
 */
#include "takefile.h"
#include "tones/pitchtrack.h"
#include "tones/syllablespans.h"
#include "tones/tonejudgement.h"

#include <QFile>
#include <QtTest>

// The tone judgement on takes made from the program's own syllable and word recordings, moved to a
// low and a high voice, each also with noise 20 dB below the voice.
class TestToneFixtures : public QObject {
    Q_OBJECT

private slots:
    void judgesTheTakes_data()
    {
        // The folder name under the fixture root, such as low or high-noisy.
        QTest::addColumn<QString>("set");
        QTest::addColumn<bool>("words");
        // The least share of judged syllables that must be right, between 0 and 1.
        QTest::addColumn<double>("leastRight");
        QTest::newRow("syllables, low voice") << "low" << false << 0.95;
        QTest::newRow("syllables, high voice") << "high" << false << 0.95;
        QTest::newRow("syllables, low voice, noise") << "low-noisy" << false << 0.90;
        QTest::newRow("syllables, high voice, noise") << "high-noisy" << false << 0.90;
        // Words are cut into their syllables first, and a cut in the wrong place costs both syllables.
        QTest::newRow("words, low voice") << "low" << true << 0.90;
        QTest::newRow("words, high voice") << "high" << true << 0.85;
        QTest::newRow("words, low voice, noise") << "low-noisy" << true << 0.90;
        QTest::newRow("words, high voice, noise") << "high-noisy" << true << 0.85;
    }
    void judgesTheTakes()
    {
        QFETCH(QString, set);
        QFETCH(bool, words);
        QFETCH(double, leastRight);
        // PELORIN_TONE_FIXTURES must expand to a string literal, since it is joined to "/" at
        // compile time.
        const QString folder = QStringLiteral(PELORIN_TONE_FIXTURES "/") + set;
        QFile manifest(folder + QStringLiteral("/manifest.tsv"));
        QVERIFY2(manifest.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(manifest.fileName()));
        int takes = 0, syllables = 0, right = 0, cutByVoicing = 0;
        QStringList wrong;
        while (!manifest.atEnd()) {
            // Each line holds a take's file name and its pinyin, separated by a tab; any other
            // number of fields fails the test, and a blank line does too.
            const QStringList fields = QString::fromUtf8(manifest.readLine()).trimmed().split(u'\t');
            QCOMPARE(fields.size(), 2);
            const QList<int> expected = tones::spokenTones(fields[1]);
            QVERIFY2(!expected.isEmpty(), qPrintable(fields[1]));
            // A row judges one kind of take only: with words false only takes of one tone pass
            // this filter, with words true only takes of two or more.
            if ((expected.size() > 1) != words)
                continue;
            ++takes;
            const tones::TakeFile take = tones::readTakeFile(folder + u'/' + fields[0]);
            const QList<tones::PitchFrame> track = tones::trackPitch(take.samples, take.rate);
            for (const tones::HeardSyllable& heard : tones::judgeTake(track, expected)) {
                ++syllables;
                if (heard.verdict == tones::HeardSyllable::Verdict::Right)
                    ++right;
                else
                    wrong << QStringLiteral("%1 (%2 heard as %3)").arg(fields[0]).arg(heard.expected).arg(heard.heard);
            }
            // The syllables found in the voicing alone, without being told how many.
            if (tones::findSyllables(track).size() == expected.size())
                ++cutByVoicing;
        }
        qInfo("%s: %d of %d syllables right (%.1f %%); %d of %d takes cut into their syllables by voicing alone",
              qPrintable(set), right, syllables, 100.0 * right / std::max(1, syllables), cutByVoicing, takes);
        // Fails a missing or shortened fixture set instead of letting it pass on a handful of
        // takes.
        QVERIFY(takes > 200);
        // With 0.95 and 400 syllables, at least 380 must be right; the message lists at most the
        // first 40 wrong syllables.
        QVERIFY2(right >= leastRight * syllables, qPrintable(wrong.mid(0, 40).join(QStringLiteral(", "))));
    }
};

QTEST_GUILESS_MAIN(TestToneFixtures)
#include "tst_tonefixtures.moc"
