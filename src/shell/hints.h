#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace shell {

/// The hover hints of the Chinese interfaces: simplified characters (25 entries) and traditional
/// characters (24 entries), indexed by a control's hint index. The main window holds them in its
/// hidden lists `hint_ch` and `hint_eng`.
const QStringList& simplifiedHints();
const QStringList& traditionalHints();

/// The hint-bar text for a control with hint `index` and English text `english`, by the interface
/// code `interfaceCode` (design: yy): "1" or "3" the English text (`japaneseEnglish` for "1" where a control has its
/// own), "2" the simplified and "4" the traditional hint; any other value keeps the bar as it is (nullopt).
std::optional<QString> hintFor(const QString& interfaceCode, int index, const QString& english,
                               const QString& japaneseEnglish = {});

/// The welcome hint by `interfaceCode`: "1" and "2" the simplified welcome, "3" the English one, "4" the
/// traditional one; any other value keeps the bar as it is (nullopt).
std::optional<QString> welcomeHint(const QString& interfaceCode);

} // namespace shell
