#pragma once

#include <QString>

namespace language {

/// The four language operations of the main window (`menu_23Click`, `menu_21Click`,
/// `menu_22Click`, `menu_24Click`), or none.
enum class Operation { None, English, SimplifiedChinese, TraditionalChinese, Japanese };

/// Returns the language file name an operation applies: "english", "Simplified Chinese",
/// "Traditional Chinese", "Japanese" (empty for None).
QString fileNameOf(Operation operation);

/// Returns the integer value of a language code. Throws core::Error "'<code>' is not a valid
/// integer value" when it is none.
int codeValue(const QString& code);

/// What the main window does with the stored code at start: the operation and the language box
/// entry. "0" follows the system language (1028 Traditional, 2052 Simplified, else English); an
/// unknown number applies nothing and shows entry 0. Throws like codeValue().
struct StartupChoice {
    Operation operation;
    int comboIndex;
};
StartupChoice startupChoice(const QString& code, int systemLanguageId);

/// The automatic choice for the main window: 1028 Traditional, 2052 Simplified, else English.
Operation automaticOperation(int systemLanguageId);

/// The language box entry `index` (0 English, 1 简体中文, 2 繁體中文, 3 日本語): its code and
/// operation.
struct ComboChoice {
    QString code;
    Operation operation;
};
ComboChoice comboChoice(int index);

/// The operation a code stands for in the main window; "0" is automatic by the system language.
Operation operationForCode(int code, int systemLanguageId);

/// The language a dialog (options, update) applies to itself for a code: as the main window, but a
/// Japanese system (1041) gives Japanese for "0". Returns an empty name for an unknown number.
QString dialogLanguageName(int code, int systemLanguageId);

/// The options dialog's title for a code ("设置", "設置" or "Option"), or empty to keep the
/// design-time title.
QString optionsTitle(int code, int systemLanguageId);

/// The quit question's text, chosen by the system language rather than the interface language.
QString quitQuestion(int systemLanguageId);

} // namespace language
