#pragma once

#include <QByteArray>

namespace content {

/// The two keys of the scrambled data files: the general key (the character texts and the
/// dictionary) and the HSK key. Settings::dataKeys() reads them from the settings, so a content set
/// scrambled with other keys can be used without rebuilding the program.
struct DataKeys {
    QByteArray general;
    QByteArray hsk;

    /// Returns the keys the program ships with.
    static DataKeys builtIn();
};

} // namespace content
