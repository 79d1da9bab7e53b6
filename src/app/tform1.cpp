#include "tform1.h"

#include "automation.h"
#include "content/datakeys.h"
#include "core/error.h"
#include "platform/messageboxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace app {

TForm1::TForm1(core::ProgramFolder folder, Services services, QWidget* parent)
    : QWidget(parent)
    , m_folder(std::move(folder))
    , m_services(services)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf16(platform::ApplicationTitle));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    yy = new QLineEdit(this);
    yy->setObjectName(QStringLiteral("yy"));
    yy->hide();
    lbl_ver = new QLabel(this);
    lbl_ver->setObjectName(QStringLiteral("lbl_ver"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbl_ver, 0, Qt::AlignRight | Qt::AlignBottom);
    resize(1016, 709);

    FormCreate();
    exposeObjectNames(this);
}

void TForm1::FormCreate()
{
    try {
        const core::IniFile options = settings();
        yy->setText(options.read(QStringLiteral("language"), QStringLiteral("language"), QStringLiteral("3")));
        lbl_ver->setText(options.read(QStringLiteral("Version"), QStringLiteral("Version"), QStringLiteral("4.42")));
        m_texts.load(m_folder, content::DataKeys::fromSettings(options));
    } catch (const core::Error& error) {
        m_services.messages.showError(error.text());
    }
}

} // namespace app
