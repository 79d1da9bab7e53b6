#include "languagefile.h"

#include "content/textloader.h"
#include "core/programfolder.h"
#include "core/textpos.h"

namespace language {

LanguageFile::LanguageFile(QString text)
    : m_text(std::move(text))
{
    // Every line, the last one too, ends with CR LF.
    if (!m_text.isEmpty() && !m_text.endsWith(u"\r\n"))
        m_text += QStringLiteral("\r\n");
}

LanguageFile LanguageFile::load(const core::ProgramFolder& folder, const QString& name)
{
    return LanguageFile(content::loadFile(folder.path(QString(u"language\\" + name + u".ini"))));
}

std::optional<QString> LanguageFile::caption(const QString& name) const
{
    const QString key = name + u".Caption =";
    const int at = core::find(key, m_text);
    if (at == 0)
        return std::nullopt;
    const int start = at + int(key.size());
    const int end = core::find(u"\r\n", QStringView(m_text).sliced(start - 1)) + start - 1;
    return core::take(m_text, start, end - start);
}

} // namespace language
