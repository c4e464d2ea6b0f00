#include "layout/ui/layoutfilechooser.h"

#include "common/foldercopy.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"

#include <QFileInfo>

namespace LayoutFileChooser {

QString copyIn(QWidget *parent, const QString &folder, const QString &filter, const QString &fixedName)
{
    const QString chosen = FileDialog::open(parent, QStringLiteral("Open"), folder, filter);
    if (chosen.isEmpty())
        return {};
    const QString name = fixedName.isEmpty() ? QFileInfo(chosen).fileName() : fixedName;
    QString error;
    if (FolderCopy::copyInto(chosen, folder, name, FolderCopy::Existing::Replace, &error) !=
        FolderCopy::Result::Copied) {
        MessageBox::error(parent, error);
        return {};
    }
    return name;
}

} // namespace LayoutFileChooser
