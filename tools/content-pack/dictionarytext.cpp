#include "dictionarytext.h"

#include "pinyinmarks.h"
#include "wordfrequency.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <vector>

namespace pack {

namespace {

// Cuts `gloss` to at most `room` characters at a word, "…" included.
QString cutGloss(const QString& gloss, qsizetype room)
{
    QString cut = gloss.left(std::max<qsizetype>(room - 1, 0));
    if (const qsizetype space = cut.lastIndexOf(u' '); space > 0)
        cut.truncate(space);
    while (!cut.isEmpty() && (cut.back().isSpace() || cut.back() == u',' || cut.back() == u';'))
        cut.chop(1);
    return cut + u'…';
}

// Writes the dictionary's references to other words as the learner reads them: "CL:個|个[ge4]"
// becomes "CL:个[gè]" (the simplified form, the reading tone-marked).
QString readableGloss(const QString& gloss)
{
    static const QRegularExpression reference(
        QStringLiteral("(?:[^\\s\\[\\]|,;:]+\\|)?([^\\s\\[\\]|,;:]+)\\[([A-Za-z:]+[0-5](?: [A-Za-z:]+[0-5])*)\\]"));
    QString readable;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : reference.globalMatch(gloss)) {
        readable += QStringView(gloss).sliced(from, match.capturedStart() - from);
        readable += match.captured(1) + u'[' + markedPinyin(match.captured(2)) + u']';
        from = match.capturedEnd();
    }
    return readable + QStringView(gloss).sliced(from);
}

// A node of the trie of headwords: the word its path spells, with the entries of that word.
struct Node {
    int parent = -1;
    char32_t character = 0;
    qint64 best = 0; ///< the highest frequency of a word in this node's subtree
    std::vector<int> entries;
};

} // namespace

QString dictionaryLine(const CedictEntry& entry)
{
    if (entry.simplified.contains(u' '))
        return {};
    const QString pinyin = markedPinyin(entry.pinyin);
    const QString head = entry.simplified + QStringLiteral(" [") + pinyin + QStringLiteral("] ");
    const qsizetype room = std::min(DictionaryLineLimit - head.size(), DictionaryPinyinEnglishLimit - pinyin.size());
    QStringList glosses;
    for (const QString& gloss : entry.glosses) {
        if (const QString plain = readableGloss(gloss.simplified()); !plain.isEmpty()) // no line breaks inside a line
            glosses << plain;
    }
    QString english;
    for (const QString& gloss : glosses) {
        const QString longer = english.isEmpty() ? gloss : english + QStringLiteral("; ") + gloss;
        if (longer.size() > room)
            break;
        english = longer;
    }
    if (english.isEmpty() && !glosses.isEmpty())
        english = cutGloss(glosses.first(), room);
    return head + english;
}

QStringList dictionaryLines(const QList<CedictEntry>& entries, const WordFrequency& frequency)
{
    std::vector<Node> nodes(1);
    QHash<quint64, int> childOf; // (parent << 32 | character) -> node
    QStringList lines(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        lines[i] = dictionaryLine(entries[i]);
        if (lines[i].isEmpty())
            continue;
        int node = 0;
        for (const char32_t character : entries[i].simplified.toUcs4()) {
            const quint64 key = quint64(node) << 32 | character;
            auto child = childOf.constFind(key);
            if (child == childOf.cend()) {
                child = childOf.insert(key, int(nodes.size()));
                nodes.push_back({node, character, 0, {}});
            }
            node = *child;
        }
        nodes[node].entries.push_back(int(i));
        nodes[node].best = frequency.of(entries[i].simplified);
    }

    // A child is always made after its parent, so one backward pass carries every maximum up.
    std::vector<std::vector<int>> children(nodes.size());
    for (int node = int(nodes.size()) - 1; node > 0; --node) {
        Node& parent = nodes[nodes[node].parent];
        parent.best = std::max(parent.best, nodes[node].best);
        children[nodes[node].parent].push_back(node);
    }
    // Groups by first character in code-point order; inside a group the subtree with the most
    // frequent word first, so the page's window of the group starts with the words people look up.
    std::ranges::sort(children[0], {}, [&](int node) { return nodes[node].character; });
    for (std::size_t node = 1; node < children.size(); ++node) {
        std::ranges::sort(children[node], [&](int a, int b) {
            if (nodes[a].best != nodes[b].best)
                return nodes[a].best > nodes[b].best;
            return nodes[a].character < nodes[b].character;
        });
    }

    QStringList ordered;
    QSet<QString> seen;
    std::vector<int> pending(children[0].rbegin(), children[0].rend());
    while (!pending.empty()) {
        const int node = pending.back();
        pending.pop_back();
        std::vector<int> readings = nodes[node].entries;
        // Proper names and surnames, whose pinyin is capitalised, come after the common readings.
        std::ranges::stable_partition(
            readings, [&](int i) { return entries[i].pinyin.isEmpty() || !entries[i].pinyin.front().isUpper(); });
        for (const int i : readings) {
            if (!seen.contains(lines[i])) {
                seen.insert(lines[i]);
                ordered << lines[i];
            }
        }
        pending.insert(pending.end(), children[node].rbegin(), children[node].rend());
    }
    return ordered;
}

} // namespace pack
