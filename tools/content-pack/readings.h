#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace pack {

class Unihan;

/// The readings of a character, tone-marked.
struct Readings {
    QString main;    ///< the reading a learner expects: 地 dì, 长 cháng, 子 zǐ, 的 de
    QStringList all; ///< every reading of the general standard table, the main one first
};

/// Chooses the readings of characters from the database and a reviewed list of exceptions.
class ReadingChooser {
public:
    /// `exceptions` maps a character to its main reading where the rule would choose another
    /// (parseReadingExceptions). Throws core::Error when an exception is not one of its character's readings.
    ReadingChooser(const Unihan& unihan, QHash<QString, QString> exceptions);

    /// Returns the readings of `character`: all from kTGHZ2013 (kMandarin, kHanyuPinyin where it has
    /// none), the main one by the rule or the exception list. Empty when the database has none.
    Readings of(const QString& character) const;

private:
    const Unihan& m_unihan;
    QHash<QString, QString> m_exceptions;
};

/// Parses the exception list: lines "<character> <reading>", "#" starts a comment. Throws
/// core::Error naming the line when a line has another layout.
QHash<QString, QString> parseReadingExceptions(const QString& text);

} // namespace pack
