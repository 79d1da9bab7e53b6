#pragma once

namespace app {

/// Maps the font names the windows use ("MS Song", "MS Sans Serif", "Times New Roman", "Arial") to
/// installed fonts: a Simplified Chinese CJK face for the Chinese ones, so Chinese never takes
/// Japanese glyph shapes, and Liberation Serif and Sans for the Latin ones.
void installFontSubstitutions();

} // namespace app
