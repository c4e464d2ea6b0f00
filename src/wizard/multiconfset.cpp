/*
 * Loads and saves a multi-configuration's files in its folder: the tree, the selected categories,
 * one file per grid column, and the choices. read fills the members part by part in that order and
 * reports through readUpTo the last part it completed, including when it fails. files() lists each
 * file name with its lines for write, which encodes everything first and then stages the whole
 * list into one DiskFile::SaveBatch that is committed at the end.
 */
#include "wizard/multiconfset.h"

#include "common/commonmessages.h"
#include "common/diskfile.h"
#include "common/frontendpath.h"
#include "common/messageslots.h"
#include "common/safename.h"
#include "common/showntext.h"
#include "common/textfile.h"
#include "common/wholenumber.h"
#include "wizard/multiconffiles.h"
#include "wizard/treewrightlanguage.h"

#include <QDir>
#include <QFileInfo>

MultiConfSet::ReadResult MultiConfSet::read(const QString &folder, const MessageSlots &messages,
                                            QString *error, Part *readUpTo)
{
    Part done = Part::Nothing;
    // Every return goes through finish, so a caller always learns how far reading got; a failure
    // in the grid, for example, reports Part::Selected.
    auto finish = [&](ReadResult result) {
        if (readUpTo)
            *readUpTo = done;
        return result;
    };
    auto readFile = [&](const QString &name, QStringList *lines) {
        return TextFile::read(FrontEndPath::join(folder, name), lines, error);
    };

    // Only the tree file is looked up regardless of case; the other files are joined to the folder
    // under their exact names.
    const QString treePath =
        FrontEndPath::findCaseInsensitive(FrontEndPath::join(folder, MultiConfFiles::tree()));
    if (!QFileInfo::exists(treePath))
        return finish(ReadResult::NoTree);
    QStringList lines;
    if (!TextFile::read(treePath, &lines, error))
        return finish(ReadResult::Failed);
    // A node becomes a configuration name and a file name, and a menu line of the
    // front end: a control character (TABs and blanks that give the depth aside) has
    // no place there.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // Only the leading TABs and blanks that give the depth are skipped; the rest of the line
        // must hold no control character at all.
        qsizetype depth = 0;
        while (depth < line.size() &&
               (line.at(depth) == QLatin1Char('\t') || line.at(depth) == QLatin1Char(' ')))
            ++depth;
        if (SafeName::holdsControlCharacter(QStringView(line).mid(depth))) {
            if (error)
                *error = messages.text(TreewrightLanguage::treeControl)
                             .arg(QString::number(i + 1), QDir::toNativeSeparators(treePath),
                                  ShownText::cut(line.mid(depth)),
                                  CommonMessages::text(CommonMessages::nameControl));
            return finish(ReadResult::Failed);
        }
    }
    ConfigTree readTree;
    qsizetype badLine = -1;
    if (!ConfigTree::fromLines(lines, &readTree, &badLine)) {
        if (error)
            *error = messages.text(TreewrightLanguage::treeLevel)
                         .arg(QString::number(badLine + 1), QDir::toNativeSeparators(treePath),
                              ShownText::cut(lines.at(badLine)));
        return finish(ReadResult::Failed);
    }
    // The member tree changes only after a complete parse, so a refused tree file leaves the
    // previous tree in place.
    tree = readTree;
    done = Part::Tree;

    if (!readFile(MultiConfFiles::selected(), &lines))
        return finish(ReadResult::Failed);
    selected = lines;
    done = Part::Selected;

    // The columns are collected in a local array and replace grid only once all of them have been
    // read.
    std::array<QStringList, LayoutGrid::ColumnCount> columns;
    for (int column = 0; column < LayoutGrid::ColumnCount; ++column) {
        if (!readGridColumn(folder, LayoutGrid::Column(column), &columns[column], error))
            return finish(ReadResult::Failed);
    }
    grid = columns;
    done = Part::Grid;

    const QString choicesPath = FrontEndPath::join(folder, MultiConfFiles::choices());
    if (!readFile(MultiConfFiles::choices(), &lines))
        return finish(ReadResult::Failed);
    // Line by line: what comes before a line that does not read stays read.
    wizardId = lines.value(0);
    basePath = lines.value(1);
    int choice = -1;
    if (!WholeNumber::read(WholeNumber::Rule::Settings, lines.value(2), &choice)) {
        if (error)
            *error = WholeNumber::message(choicesPath, 3, QStringLiteral("the category file choice"),
                                          lines.value(2));
        return finish(ReadResult::Failed);
    }
    categoryChoice = choice;
    externalCategoryFile = lines.value(3);
    // Treewright writes 1, 2 or 3; any other source would be taken for one of them
    // without a word.
    const QString sourceLine = lines.value(4).trimmed();
    // Exactly one character after trimming must be read: " 2 " gives 2, while "12" or "" gives -1
    // and is refused.
    const int sourceNumber = sourceLine.size() == 1 ? sourceLine.at(0).digitValue() : -1;
    if (sourceNumber < 1 || sourceNumber > 3) {
        if (error)
            *error = messages.text(TreewrightLanguage::badSource)
                         .arg(QDir::toNativeSeparators(choicesPath), ShownText::cut(lines.value(4)));
        return finish(ReadResult::Failed);
    }
    // The number is cast straight into Source; choiceLines writes int(source) back on the same
    // line, so the value survives a save and a later read.
    source = Source(sourceNumber);
    done = Part::Choices;
    return finish(ReadResult::Read);
}

bool MultiConfSet::readGridColumn(const QString &folder, LayoutGrid::Column column, QStringList *lines,
                                  QString *error)
{
    return TextFile::read(FrontEndPath::join(folder, MultiConfFiles::grid(column)), lines, error);
}

QStringList MultiConfSet::choiceLines() const
{
    // This order matches the lines read expects: identifier, base path, choice, external category
    // file, source.
    return {wizardId, basePath, QString::number(categoryChoice), externalCategoryFile,
            QString::number(int(source))};
}

QList<MultiConfSet::File> MultiConfSet::files() const
{
    // The tree, then the selected list, then Grid0 to Grid3, then the choices: read takes them in
    // the same order.
    QList<File> all{{MultiConfFiles::tree(), tree.lines()}, {MultiConfFiles::selected(), selected}};
    for (int column = 0; column < LayoutGrid::ColumnCount; ++column)
        all.append({MultiConfFiles::grid(column), grid.at(column)});
    all.append({MultiConfFiles::choices(), choiceLines()});
    return all;
}

bool MultiConfSet::write(const QString &folder, QString *error) const
{
    // Every file is encoded before the first is written: a text the code page
    // cannot hold leaves the folder as it was.
    QList<QByteArray> encoded;
    for (const File &file : files()) {
        QByteArray bytes;
        // Each file is encoded under its full path so that an encoding error names the file
        // concerned.
        if (!TextFile::encodeLines(file.lines, &bytes, error, FrontEndPath::join(folder, file.name)))
            return false;
        encoded.append(bytes);
    }
    if (!TextFile::makeFolder(folder, error))
        return false;
    // The six files together or none; one there that cannot be read (a link to a
    // drive that is not mounted) is never written over.
    const QList<File> all = files();
    QList<FileRecord> records(all.size());
    DiskFile::SaveBatch batch;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QString path = FrontEndPath::join(folder, all.at(i).name);
        // The record of what is on disk now goes with each staged file; no reason text is asked
        // for here because stage reports through error.
        DiskFile::read(path, TextFile::maxFileBytes, {}, nullptr, &records[i]);
        if (!batch.stage(path, encoded.at(i), error, &records[i]))
            return false;
    }
    // A staging failure has already returned before this point, so commit only runs once every
    // file has been staged.
    return batch.commit(error);
}
