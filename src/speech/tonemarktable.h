#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace speech {

/// The tone-mark table (`TntMemo8`): entries "code(form)/" where the code is the form's plain
/// spelling (v for ü) and its tone digit, 0 for the unmarked form; 105 forms.
const QString& toneMarkTable();

/// Returns the sound-file stem of a tone-marked syllable: the syllable with its longest tail that is
/// a form of the table replaced by that form's code ("xué" gives "xue2", "nǚ" gives "nv3"); a
/// neutral syllable keeps its spelling and takes 0 ("lü" gives "lü0"). Nullopt when no tail is a
/// form of the table.
std::optional<QString> soundStem(const QString& syllable);
/// Returns every stem the table gives `syllable`, longest tail first: the first is soundStem's, the
/// others are what a caller tries when a recording is missing. Empty when no tail is a form.
QStringList soundStems(const QString& syllable);

} // namespace speech
