#pragma once

#include <QString>

namespace platform {

/// The system default language identifiers the program distinguishes.
namespace LanguageId {
inline constexpr int TraditionalChinese = 1028;
inline constexpr int SimplifiedChinese = 2052;
inline constexpr int Japanese = 1041;
inline constexpr int English = 1033;
} // namespace LanguageId

/// The system's default language, as an identifier of the LanguageId set.
class SystemLanguage {
public:
    virtual ~SystemLanguage() = default;
    /// Returns the identifier of the system's default language.
    virtual int defaultLanguageId() const = 0;
};

/// Returns the identifier for a POSIX locale name such as "zh_TW.UTF-8": Chinese of Taiwan, Hong Kong
/// or Macau (or written in the Hant script) is Traditional Chinese, other Chinese is Simplified
/// Chinese, Japanese is Japanese and everything else English.
int languageIdForLocale(const QString& localeName);

/// The system language taken from the environment the way the C library resolves the message locale:
/// LC_ALL, then LC_MESSAGES, then LANG, the first that is set and not empty.
class LocaleSystemLanguage final : public SystemLanguage {
public:
    int defaultLanguageId() const override;
};

} // namespace platform
