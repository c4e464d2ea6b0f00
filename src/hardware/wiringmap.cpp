#include "hardware/wiringmap.h"

#include "common/frontendpath.h"
#include "common/showntext.h"
#include "common/textfile.h"
#include "common/wholenumber.h"
#include "hardware/boardwiring.h"
#include "hardware/ledwizdevice.h"

#include <QDir>

// Rebuilds the map from scratch. An empty folder leaves it empty with a count of 0. Each of the 16
// board files is looked up without regard to case. *problems must be a list whenever a problem can
// occur.
void WiringMap::load(const QString &folder, QStringList *problems)
{
    m_entries.clear();
    m_lines.clear();
    m_files = 0;
    if (folder.isEmpty())
        return;
    for (int board = 1; board <= LedWiz::Boards; ++board) {
        const QString path =
            FrontEndPath::findCaseInsensitive(QDir(folder).filePath(BoardWiring::fileName(board)));
        QStringList lines;
        QString error;
        FileRecord record;
        const bool read = TextFile::read(path, &lines, &error, nullptr, &record);
        // Missing files are skipped without counting or reporting them. An unreadable file counts
        // and adds its error.
        if (record.missing())
            continue;
        ++m_files;
        if (!read) {
            problems->append(error);
            continue;
        }
        addLines(lines, path, problems);
    }
}

void WiringMap::addLines(const QStringList &lines, const QString &fileName, QStringList *problems)
{
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // Checks board, output and profile in that order, so only the first fault of a line is
        // reported.
        const BoardWiring::Fields fields = BoardWiring::fields(lines.at(n));
        // The game files name the board and output of the line: the front end
        // sends to exactly those.
        Entry entry;
        entry.control = fields.control;
        entry.output = fields.output;
        QString problem;
        int number = 0;
        if (!WholeNumber::read(WholeNumber::Rule::Decimal, fields.board, &entry.board) ||
            !LedWiz::isBoard(entry.board)) {
            problem = QStringLiteral("\"%1\" is not a LED-Wiz board number (1 to %2)")
                          .arg(ShownText::cut(fields.board))
                          .arg(LedWiz::Boards);
        } else if (entry.output == 0) {
            problem = QStringLiteral("it names no output from 1 to 32");
        } else {
            // number receives the refused value, which the Refused message uses.
            switch (BoardWiring::readProfile(fields.profile, &entry.profile, &number)) {
            case BoardWiring::Profile::Known:
                break;
            case BoardWiring::Profile::Refused:
                problem = LedWiz::unknownProfile(number);
                break;
            case BoardWiring::Profile::NotANumber:
                problem = QStringLiteral("profile ") + WholeNumber::notValid(ShownText::cut(fields.profile));
                break;
            }
        }
        if (!problem.isEmpty()) {
            // Line numbers in messages count from 1.
            problems->append(WholeNumber::place(fileName, int(n + 1), QString()) + QStringLiteral(": ") +
                             problem + QStringLiteral("; the line was left out of the wiring."));
            continue;
        }
        m_entries.append(entry);
        // Lines of all entries with the same control collect under one key, in the order they were
        // read.
        QStringList &controlLines = m_lines[entry.control];
        // For example, control "Start" on board 2, output 5, profile 48 gives "Start/PB:2,5;48"
        // and then "Start/SB:2,5".
        controlLines.append(QStringLiteral("%1/PB:%2,%3;%4")
                                .arg(entry.control)
                                .arg(entry.board)
                                .arg(entry.output)
                                .arg(entry.profile));
        controlLines.append(
            QStringLiteral("%1/SB:%2,%3").arg(entry.control).arg(entry.board).arg(entry.output));
    }
}
