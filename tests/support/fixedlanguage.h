#pragma once

#include "platform/systemlanguage.h"

/// A system language set by the test.
class FixedLanguage final : public platform::SystemLanguage {
public:
    int defaultLanguageId() const override { return id; }
    int id = platform::LanguageId::English;
};
