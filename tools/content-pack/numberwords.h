#pragma once

#include <QString>

namespace pack {

/// Returns `text` with every number written in ASCII digits spelled out in English words
/// ("24 hours" gives "twenty-four hours", "1st" gives "first", "0.5" gives "zero point five").
QString spellOutNumbers(const QString& text);

} // namespace pack
