/*
 * Replaces the numbers in English text with words. spellOutNumbers finds each number with a
 * regular expression and says its integer part through numberWords, or digit by digit. It appends
 * any decimals one digit at a time. When an ordinal suffix follows instead, it turns the last word
 * into its ordinal form.
 */
#include "numberwords.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace pack {

namespace {

QString ordinal(const QString& number)
{
    static const QHash<QString, QString> irregular{
        {QStringLiteral("one"), QStringLiteral("first")},      {QStringLiteral("two"), QStringLiteral("second")},
        {QStringLiteral("three"), QStringLiteral("third")},    {QStringLiteral("five"), QStringLiteral("fifth")},
        {QStringLiteral("eight"), QStringLiteral("eighth")},   {QStringLiteral("nine"), QStringLiteral("ninth")},
        {QStringLiteral("twelve"), QStringLiteral("twelfth")},
    };
    // The last word starts after the final space or hyphen. With neither, both searches return -1
    // and start is 0. For example, "twenty-one" has the last word "one" and becomes
    // "twenty-first".
    const qsizetype start = std::max(number.lastIndexOf(u' '), number.lastIndexOf(u'-')) + 1;
    const QString last = number.mid(start);
    if (irregular.contains(last))
        return number.left(start) + irregular.value(last);
    // A word ending in y swaps it for "ieth": "twenty" gives "twentieth".
    if (last.endsWith(u'y'))
        return number.chopped(1) + QStringLiteral("ieth");
    // The regular case appends "th": "four" gives "fourth", "one hundred" gives "one hundredth".
    return number + QStringLiteral("th");
}

QString numberWords(qint64 n)
{
    static constexpr QStringView ones[] = {u"zero",    u"one",     u"two",       u"three",    u"four",
                                           u"five",    u"six",     u"seven",     u"eight",    u"nine",
                                           u"ten",     u"eleven",  u"twelve",    u"thirteen", u"fourteen",
                                           u"fifteen", u"sixteen", u"seventeen", u"eighteen", u"nineteen"};
    static constexpr QStringView tens[] = {u"",      u"",      u"twenty",  u"thirty", u"forty",
                                           u"fifty", u"sixty", u"seventy", u"eighty", u"ninety"};
    static constexpr std::pair<qint64, QStringView> scales[] = {
        {1'000'000'000, u" billion"}, {1'000'000, u" million"}, {1'000, u" thousand"}, {100, u" hundred"}};
    if (n < 20)
        return ones[n].toString();
    if (n < 100)
        return n % 10 ? tens[n / 10].toString() + u'-' + ones[n % 10].toString() : tens[n / 10].toString();
    // The scales are tried from the largest down, and the first one that fits splits n. For
    // example, 1234 gives "one thousand" plus numberWords(234) = "two hundred thirty-four", with
    // no "and".
    for (const auto& [size, name] : scales) {
        if (n < size)
            continue;
        const QString words = numberWords(n / size) + name;
        return n % size ? words + u' ' + numberWords(n % size) : words;
    }
    return {};
}

// Digits read one by one, as after a decimal point or in "007".
QString digitWords(QStringView digits)
{
    QStringList words;
    for (const QChar digit : digits)
        words << numberWords(digit.digitValue());
    return words.join(u' ');
}

} // namespace

QString spellOutNumbers(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("(\\d{1,3}(?:,\\d{3})+|\\d+)(?:\\.(\\d+))?(?:(st|nd|rd|th)\\b)?"));
    QString spelled;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : number.globalMatch(text)) {
        const QString integer = match.captured(1).remove(u',');
        // A leading zero or a number too long to say is read digit by digit.
        const bool byDigits = (integer.size() > 1 && integer.front() == u'0') || integer.size() > 12;
        // At most 12 digits reach toLongLong, so the value fits in qint64 and stays within the
        // billion scale: 999,999,999,999 is the largest.
        QString words = byDigits ? digitWords(integer) : numberWords(integer.toLongLong());
        // Decimals win over a suffix. "2.5th" gives "two point five" and loses "th", because the
        // match still spans the suffix. The suffix is not checked against the number, so "3th"
        // gives "third".
        if (match.hasCaptured(2))
            words += QStringLiteral(" point ") + digitWords(match.capturedView(2));
        else if (match.hasCaptured(3))
            words = ordinal(words);
        // The text between matches is copied unchanged.
        spelled += QStringView(text).sliced(from, match.capturedStart() - from);
        spelled += words;
        from = match.capturedEnd();
    }
    return spelled + QStringView(text).sliced(from);
}

} // namespace pack
