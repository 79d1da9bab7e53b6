#pragma once

class QWidget;

namespace language {

class LanguageFile;

/// Sets the captions of `window`'s named labels, buttons, check boxes, radio buttons and group
/// boxes from `file`, walking them in creation order; controls without an entry keep theirs.
/// Pictures, edits, lists and the window title are never touched.
void applyCaptions(QWidget* window, const LanguageFile& file);

} // namespace language
