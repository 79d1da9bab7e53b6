#include "exerciseboard.h"

#include "core/error.h"
#include "core/textpos.h"

namespace pinyin {

ExerciseBoard ExerciseBoard::fromLines(const QStringList& lines)
{
    ExerciseBoard board;
    const int m = int(std::min<qsizetype>(lines.size(), Slots));
    for (int j = 0; j < m; ++j) {
        board.words[size_t(j)] = core::take(lines[j], 1, 2);
        board.pinyin[size_t(j)] = core::take(lines[j], 3, 15);
    }
    for (int k = 0; k <= (m - 1) / 2; ++k)
        board.speakers[size_t(k)] = true;
    return board;
}

ExerciseBoard ExerciseBoard::fromPolyphonicLine(const QString& line)
{
    const QString first = core::take(line, 1, 1);
    if (first.isEmpty() || !first[0].isDigit())
        throw core::Error(QStringLiteral("'%1' is not a valid integer value").arg(first));
    ExerciseBoard board;
    const int readings = std::min(first.toInt(), 4);
    QString rest = core::take(line, 2, 300);
    for (int r = 0; r < readings; ++r) {
        board.speakers[size_t(4 * r)] = true;
        const int open = core::find(u"(", rest);
        const int close = core::find(u")", rest);
        board.pinyin[size_t(8 * r)] = core::take(rest, open + 1, close - open - 1);
        rest = core::take(rest, close + 1, rest.size());
        const int next = core::find(u"(", rest);
        QString words = next == 0 ? rest : core::take(rest, 1, next - 1);
        rest = next == 0 ? QString() : core::take(rest, next, rest.size());
        const int fit = r == 3 ? 3 : 6;
        for (int w = 1; w <= fit; ++w) {
            const int bracket = core::find(u"[", words);
            const int end = core::find(u"]", words);
            if (bracket == 0 || end < bracket)
                break;
            const size_t slot = size_t(8 * r + (w <= 3 ? w : w + 1));
            board.words[slot] = core::take(words, 1, bracket - 1);
            board.pinyin[slot] = core::take(words, bracket + 1, end - bracket - 1);
            words = core::take(words, end + 1, words.size());
        }
    }
    return board;
}

QString ExerciseBoard::speech(int k, bool polyphonic) const
{
    if (polyphonic && k % 4 == 0) {
        const int r = k / 4;
        // The word slots of a reading; the fourth reading has only its first row.
        constexpr int wordSlots[] = {1, 2, 3, 5, 6, 7};
        QStringList pieces;
        for (int i = 0; i < (r == 3 ? 3 : 6); ++i)
            pieces << pinyin[size_t(8 * r + wordSlots[i])];
        return pieces.join(u' ');
    }
    return pinyin[size_t(2 * k)] + u' ' + pinyin[size_t(2 * k + 1)];
}

} // namespace pinyin
