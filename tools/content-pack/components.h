#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace pack {

class Unihan;

/// The radical in the form a learner knows (亻 not 人, 氵, 辶, 讠) and the structure of a character:
/// one of 独体, 左右, 上下, 左中右, 上中下, 半包围, 全包围, 品字.
struct Components {
    QString radical;
    QString structure;
};

/// Decides radicals and structures from an IDS decomposition (cjk-decomp), the database's radical
/// numbers and a reviewed list of exceptions.
class ComponentChooser {
public:
    /// `decomposition` is the cjk-decomp text (lines "字:config(part,part)"); `exceptions` comes from
    /// parseComponentExceptions.
    ComponentChooser(const Unihan& unihan, const QString& decomposition, QHash<QString, Components> exceptions);

    /// Returns the radical and structure of `character`; empty fields when neither source knows it.
    Components of(const QString& character) const;

private:
    QString radicalOf(const QString& character) const;
    QString structureOf(const QString& character) const;
    /// Every part of the decomposition of `character`, at every depth.
    QSet<QString> shapesOf(const QString& character) const;
    /// Whether `part` is a stroke or an unnamed group of strokes.
    bool isStrokeWork(const QString& part, int depth) const;

    const Unihan& m_unihan;
    QHash<QString, QString> m_decomposition;
    QHash<QString, Components> m_exceptions;
};

/// Parses the exception list: lines "<character> <radical> <structure>" where either may be "-" to
/// keep the rule's choice; "#" starts a comment. Throws core::Error naming a malformed line or an
/// unknown structure.
QHash<QString, Components> parseComponentExceptions(const QString& text);

} // namespace pack
