// A saved multi-configuration: its tree, selection, grid columns and choices, loaded
// as the wizard loads them. The input holds the files one after the other.
#include "common/messageslots.h"
#include "fuzzsupport.h"
#include "wizard/layoutgrid.h"
#include "wizard/multiconffiles.h"
#include "wizard/treewrightlanguage.h"
#include "wizard/wizardsession.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static MessageSlots *messages = [] {
        auto *table = new MessageSlots;
        TreewrightLanguage::defineMessages(*table);
        return table;
    }();
    QStringList names{MultiConfFiles::tree(), MultiConfFiles::selected(), MultiConfFiles::choices()};
    for (int column = 0; column < LayoutGrid::ColumnCount; ++column)
        names.append(MultiConfFiles::grid(column));
    const QList<QByteArray> files = Fuzz::parts(Fuzz::bytes(data, size), names.size());
    const QString folder = QStringLiteral("MultiConf_1");
    for (qsizetype i = 0; i < names.size(); ++i)
        Fuzz::put(names.at(i), files.at(i), folder);

    WizardSession session(Fuzz::scratchFolder(), QStringLiteral("1"), messages);
    QString error;
    if (session.LoadSet(Fuzz::scratchFolder() + QLatin1Char('/') + folder, &error) !=
        WizardSession::LoadResult::Loaded)
        return 0;
    const QStringList lines = session.tree().lines();
    ConfigTree again;
    qsizetype badLine = -1;
    if (!ConfigTree::fromLines(lines, &again, &badLine))
        Fuzz::mismatch("the tree: its own lines cannot be read again");
    Fuzz::expectSame("the tree", lines, again.lines());
    session.choiceLines();
    return 0;
}
