#include "languagechoice.h"

#include "core/error.h"
#include "platform/systemlanguage.h"

namespace language {

using platform::LanguageId::Japanese;
using platform::LanguageId::SimplifiedChinese;
using platform::LanguageId::TraditionalChinese;

QString fileNameOf(Operation operation)
{
    switch (operation) {
    case Operation::English:
        return QStringLiteral("english");
    case Operation::SimplifiedChinese:
        return QStringLiteral("Simplified Chinese");
    case Operation::TraditionalChinese:
        return QStringLiteral("Traditional Chinese");
    case Operation::Japanese:
        return QStringLiteral("Japanese");
    case Operation::None:
        break;
    }
    return {};
}

int codeValue(const QString& code)
{
    bool ok = false;
    const int value = code.toInt(&ok);
    if (!ok)
        throw core::Error(QStringLiteral("'%1' is not a valid integer value").arg(code));
    return value;
}

Operation automaticOperation(int systemLanguageId)
{
    if (systemLanguageId == TraditionalChinese)
        return Operation::TraditionalChinese;
    if (systemLanguageId == SimplifiedChinese)
        return Operation::SimplifiedChinese;
    return Operation::English;
}

Operation operationForCode(int code, int systemLanguageId)
{
    switch (code) {
    case 0:
        return automaticOperation(systemLanguageId);
    case 1:
        return Operation::Japanese;
    case 2:
        return Operation::SimplifiedChinese;
    case 3:
        return Operation::English;
    case 4:
        return Operation::TraditionalChinese;
    default:
        return Operation::None;
    }
}

StartupChoice startupChoice(const QString& code, int systemLanguageId)
{
    const Operation operation = operationForCode(codeValue(code), systemLanguageId);
    switch (operation) {
    case Operation::SimplifiedChinese:
        return {operation, 1};
    case Operation::TraditionalChinese:
        return {operation, 2};
    case Operation::Japanese:
        return {operation, 3};
    case Operation::English:
    case Operation::None:
        break;
    }
    return {operation, 0};
}

ComboChoice comboChoice(int index)
{
    switch (index) {
    case 1:
        return {QStringLiteral("2"), Operation::SimplifiedChinese};
    case 2:
        return {QStringLiteral("4"), Operation::TraditionalChinese};
    case 3:
        return {QStringLiteral("1"), Operation::Japanese};
    default:
        return {QStringLiteral("3"), Operation::English};
    }
}

QString dialogLanguageName(int code, int systemLanguageId)
{
    if (code == 0 && systemLanguageId == Japanese)
        return fileNameOf(Operation::Japanese);
    const QString name = fileNameOf(operationForCode(code, systemLanguageId));
    return name == u"english" ? QStringLiteral("English") : name;
}

QString optionsTitle(int code, int systemLanguageId)
{
    // The titles the design kept in a hidden list of the dialog (TntListBox2).
    const QString simplified = QStringLiteral("设置");
    const QString traditional = QStringLiteral("設置");
    const QString english = QStringLiteral("Option");
    switch (code) {
    case 0:
        if (systemLanguageId == TraditionalChinese)
            return traditional;
        return systemLanguageId == SimplifiedChinese || systemLanguageId == Japanese ? simplified : english;
    case 1:
    case 3:
        return english;
    case 2:
        return simplified;
    case 4:
        return traditional;
    default:
        return {};
    }
}

QString quitQuestion(int systemLanguageId)
{
    if (systemLanguageId == TraditionalChinese)
        return QStringLiteral("你确信要退出吗??");
    if (systemLanguageId == SimplifiedChinese)
        return QStringLiteral("你确信要退出吗?");
    return QStringLiteral("Are you sure you want to quit?");
}

} // namespace language
