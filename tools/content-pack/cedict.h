#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pack {

/// One line of the CC-CEDICT dictionary: "TRAD SIMP [pin1 yin1] /gloss/gloss/".
struct CedictEntry {
    QString traditional;
    QString simplified;
    QString pinyin; ///< numbered, as the source writes it ("zhong1 guo2", "lu:4")
    QStringList glosses;
};

/// Returns the entries of a CC-CEDICT text in source order; comment lines (#) and lines that do not
/// have the layout are skipped.
QList<CedictEntry> parseCedict(const QString& text);

} // namespace pack
