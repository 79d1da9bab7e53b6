#include "update/versioncheck.h"
#include "fuzzinput.h"

// The version page as the server sends it: the installed version, a separator, then the page.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const QString installed = QString::fromUtf8(input.part());
    const QByteArray page = input.rest().toByteArray();
    if (page.size() > update::MaxPageBytes)
        return 0; // never stored: the download stops there
    const update::VersionFile file{core::ProgramFolder(fuzz::scratchFolder())};
    file.store(page);
    update::isNewerVersion(file.latestVersion(), installed);
    file.deleteVersionSection();
    return 0;
}
