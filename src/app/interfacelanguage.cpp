#include "interfacelanguage.h"

#include "content/settings.h"
#include "language/captions.h"
#include "platform/systemlanguage.h"
#include "shell/mainwindownames.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>

namespace app {

InterfaceLanguage::InterfaceLanguage(QWidget* window, core::ProgramFolder folder,
                                     const platform::SystemLanguage& systemLanguage)
    : QObject(window)
    , m_window(window)
    , m_folder(std::move(folder))
    , m_systemLanguage(systemLanguage)
{
    m_codeField = new QLineEdit(window);
    m_codeField->setObjectName(QStringLiteral("yy"));
    m_codeField->hide();

    m_box = new QComboBox(window);
    m_box->setObjectName(QString::fromLatin1(names::titleBar::languageBox));
    m_box->setGeometry(582, 12, 113, 24);
    QFont boxFont(QStringLiteral("MS Song"));
    boxFont.setPixelSize(16);
    m_box->setFont(boxFont);
    m_box->addItems(
        {QStringLiteral("English"), QStringLiteral("简体中文"), QStringLiteral("繁體中文"), QStringLiteral("日本語")});
    connect(m_box, &QComboBox::activated, this, &InterfaceLanguage::chooseFromBox);

    m_popup = new QMenu(window);
    m_popup->setObjectName(QStringLiteral("TntPopupMenu1"));
    const std::pair<const char*, language::Operation> items[] = {{"menu_23", language::Operation::English},
                                                                 {"menu_21", language::Operation::SimplifiedChinese},
                                                                 {"menu_22", language::Operation::TraditionalChinese},
                                                                 {"menu_24", language::Operation::Japanese}};
    for (const auto& [name, operation] : items) {
        QAction* item = m_popup->addAction(QString::fromLatin1(name));
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, [this, operation] { apply(operation); });
    }
}

void InterfaceLanguage::setCode(const QString& code)
{
    m_code = code;
    m_codeField->setText(code);
}

void InterfaceLanguage::applyAtStart(const QString& storedCode)
{
    setCode(storedCode);
    const language::StartupChoice choice = language::startupChoice(storedCode, m_systemLanguage.defaultLanguageId());
    apply(choice.operation);
    const QSignalBlocker quiet(m_box);
    m_box->setCurrentIndex(choice.comboIndex);
}

void InterfaceLanguage::apply(language::Operation operation)
{
    if (operation == language::Operation::None)
        return;
    language::applyLanguageFile(m_window, m_folder, language::fileNameOf(operation));
    emit applied(operation);
}

void InterfaceLanguage::chooseFromBox(int index)
{
    const language::ComboChoice choice = language::comboChoice(index);
    apply(choice.operation);
    setCode(choice.code);
    content::Settings(m_folder).setInterfaceLanguage(choice.code);
}

} // namespace app
