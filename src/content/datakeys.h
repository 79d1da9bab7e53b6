#pragma once

#include <QByteArray>

namespace core {
class IniFile;
}

namespace content {

/// The two keys of the scrambled data files: the general key (the character texts and the
/// dictionary) and the HSK key. They are read from the settings file, section [data], keys `key` and
/// `hskkey`, so a content set scrambled with other keys can be used without rebuilding the program.
struct DataKeys {
    QByteArray general;
    QByteArray hsk;

    /// Returns the keys the program ships with.
    static DataKeys builtIn();
    /// Returns the keys of `settings`, each falling back to the built-in one.
    static DataKeys fromSettings(const core::IniFile& settings);
};

} // namespace content
