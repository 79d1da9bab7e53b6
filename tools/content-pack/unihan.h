#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace pack {

/// The fields of the Unicode Han database that the content pack reads, by character.
class Unihan {
public:
    /// Reads the database files at `paths` (plain or ".bz2"), keeping only the fields the pack uses
    /// (kTGH, kTGHZ2013, kMandarin, kHanyuPinlu, kHanyuPinyin, kTotalStrokes, kDefinition,
    /// kRSUnicode). Throws core::Error when a file cannot be read.
    static Unihan read(const QStringList& paths);
    /// Reads database text (for tests: lines "U+4E2D<TAB>kField<TAB>value").
    static Unihan parse(const QString& text);

    /// Returns the value of `field` for `character`, empty when it has none.
    QString field(const QString& character, const QString& field) const;
    /// Returns the characters of the general standard table (kTGH "2013:n") with n ≤ `lastIndex`, in
    /// the table's order (3500 gives the first level).
    QStringList generalStandard(int lastIndex) const;

private:
    QHash<QString, QHash<QString, QString>> m_fields;
};

} // namespace pack
