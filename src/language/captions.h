#pragma once

class QString;
class QWidget;

namespace core {
class ProgramFolder;
}

namespace language {

class LanguageFile;

/// Sets the captions of `window`'s named labels, buttons, check boxes, radio buttons and group
/// boxes from `file`, walking them in creation order; controls without an entry keep theirs.
/// Pictures, edits, lists and the window title are never touched.
void applyCaptions(QWidget* window, const LanguageFile& file);

/// Reads the language file `name` under `folder` and sets `window`'s captions from it (design:
/// ApplyLanguage). Throws core::Error when the file cannot be read; nothing changes then.
void applyLanguageFile(QWidget* window, const core::ProgramFolder& folder, const QString& name);

} // namespace language
