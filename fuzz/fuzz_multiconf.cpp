// A saved multi-configuration: its tree, selection, grid columns and choices, read
// as Treewright, `multiconf show` and `multiconf generate` read them, loaded as the
// wizard loads them, and written back. The input holds the files one after the other.
#include "common/messageslots.h"
#include "fuzzsupport.h"
#include "wizard/layoutgrid.h"
#include "wizard/multiconffiles.h"
#include "wizard/multiconfset.h"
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
    const QString path = Fuzz::scratchFolder() + QLatin1Char('/') + folder;

    // The session loads what the set reads, and no more.
    MultiConfSet set;
    QString error;
    const MultiConfSet::ReadResult read = set.read(path, *messages, &error);
    WizardSession session(Fuzz::scratchFolder(), QStringLiteral("1"), messages);
    const WizardSession::LoadResult loaded = session.LoadSet(path, &error);
    if ((read == MultiConfSet::ReadResult::Read) != (loaded == WizardSession::LoadResult::Loaded))
        Fuzz::mismatch("the set and the session do not accept the same files");
    if (read != MultiConfSet::ReadResult::Read)
        return 0;
    const QStringList lines = session.tree().lines();
    Fuzz::expectSame("the tree", set.tree.lines(), lines);
    ConfigTree again;
    qsizetype badLine = -1;
    if (!ConfigTree::fromLines(lines, &again, &badLine))
        Fuzz::mismatch("the tree: its own lines cannot be read again");
    Fuzz::expectSame("the tree", lines, again.lines());
    Fuzz::expectSame("the selected categories", set.selected, session.selected());

    // What is written reads back the same, unless a text cannot be stored.
    const QString copy = Fuzz::scratchFolder() + QStringLiteral("/Copy");
    if (!set.write(copy, &error))
        return 0;
    MultiConfSet back;
    if (back.read(copy, *messages, &error) != MultiConfSet::ReadResult::Read)
        Fuzz::mismatch("a written set cannot be read again");
    for (qsizetype i = 0; i < set.files().size(); ++i)
        Fuzz::expectSame("a set file", set.files().at(i).lines, back.files().at(i).lines);
    return 0;
}
