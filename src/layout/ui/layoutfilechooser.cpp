#include "layout/ui/layoutfilechooser.h"

#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "layout/layoutfolders.h"

#include <QFileInfo>

namespace LayoutFileChooser {

QString copyIn(QWidget *parent, const QString &folder, const QString &what, const QString &filter,
               const QString &fixedName)
{
    const QString chosen = FileDialog::open(parent, QStringLiteral("Open"), folder, filter);
    if (chosen.isEmpty())
        return {};
    const QString name = fixedName.isEmpty() ? QFileInfo(chosen).fileName() : fixedName;
    QString error;
    if (!LayoutFolders::copyIn(chosen, folder, name, what, &error)) {
        MessageBox::error(parent, error);
        return {};
    }
    return name;
}

} // namespace LayoutFileChooser
