#include "layout/ui/layoutfilechooser.h"

#include "common/frontendpath.h"
#include "common/safename.h"
#include "common/textfile.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace LayoutFileChooser {

QString copyIn(QWidget *parent, const QString &folder, const QString &what, const QString &filter,
               const QString &fixedName)
{
    const QString chosen = FileDialog::open(parent, QStringLiteral("Open"), folder, filter);
    if (chosen.isEmpty())
        return {};
    const QString name = fixedName.isEmpty() ? QFileInfo(chosen).fileName() : fixedName;
    QString why;
    // The name becomes a file of the layout folder, and a value of layout.cfg.
    if (!SafeName::isSafe(name, &why)) {
        MessageBox::error(
            parent,
            QStringLiteral("The %1 \"%2\" cannot be used in a layout: its name %3.").arg(what, name, why));
        return {};
    }
    QFile source(chosen);
    if (!source.open(QIODevice::ReadOnly)) {
        MessageBox::error(parent, QStringLiteral("\"%1\" could not be read (%2); nothing was copied.")
                                      .arg(QDir::toNativeSeparators(chosen), source.errorString()));
        return {};
    }
    QString error;
    if (!TextFile::writeBytes(FrontEndPath::join(folder, name), source.readAll(), &error)) {
        MessageBox::error(parent, error);
        return {};
    }
    return name;
}

} // namespace LayoutFileChooser
