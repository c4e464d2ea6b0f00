/*
 * Checks that one version string, ZORBIT_PACKAGE_VERSION, appears everywhere it is shown: the
 * application version that each tool's setup sets, SuiteTools::version, the output of zorbitctl
 * for both version options, and the header of every installed manual page. Each page must also
 * contain its EXIT STATUS, EXAMPLES and SEE ALSO sections, with a README path in the last one.
 * Tools come from SuiteTools::all, and ZorbitKeys is left out of both the version and manual-page
 * checks.
 */
#include "common/suitetools.h"
#include "common/ui/suiteapplication.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QTest>

using SuiteTools::Tool;

// One version for the whole suite, the package's: every tool reports it, zorbitctl
// prints it, and the manual pages carry it with the package's own folders.
class TestSuiteVersion : public QObject
{
    Q_OBJECT

private:
    static QString version() { return QStringLiteral(ZORBIT_PACKAGE_VERSION); }

    // A manual page as the package installs it (gzip-compressed), uncompressed.
    static QByteArray manualPage(const QString &name)
    {
        // gzip -dc writes the uncompressed page to standard output, which runProgram returns in
        // out.
        const TestSupport::ProgramRun run = TestSupport::runProgram(
            QStringLiteral("gzip"), {QStringLiteral("-dc"), QStringLiteral(ZORBIT_MANUAL_DIR "/") + name},
            QStringLiteral("."));
        // A nonzero status fails the test with gzip's error text.
        if (run.status != 0)
            TestSupport::fail(QStringLiteral("cannot read the manual page %1: %2")
                                  .arg(name, QString::fromLocal8Bit(run.err)));
        return run.out;
    }

private Q_SLOTS:
    void toolsReportTheVersion()
    {
        for (const SuiteTools::Row &row : SuiteTools::all()) {
            if (row.tool == Tool::ZorbitKeys)
                continue;
            // Cleared before each setup, so a version left over from the previous tool cannot
            // satisfy the comparison.
            QCoreApplication::setApplicationVersion(QString());
            setUpApplication(row.tool);
            QCOMPARE(QCoreApplication::applicationVersion(), version());
        }
        QCOMPARE(SuiteTools::version(), version());
    }

    void zorbitctlPrintsTheVersion_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("--version") << QStringLiteral("--version");
        QTest::newRow("-V") << QStringLiteral("-V");
    }

    void zorbitctlPrintsTheVersion()
    {
        QFETCH(QString, option);
        const TestSupport::ProgramRun run =
            TestSupport::runProgram(QStringLiteral(ZORBITCTL), {option}, QStringLiteral("."));
        QCOMPARE(run.status, 0);
        // Exact bytes: the program name, one space, the version and a single newline, with nothing
        // on standard error.
        QCOMPARE(run.out, QByteArray("zorbitctl " + version().toLatin1() + '\n'));
        QCOMPARE(run.err, QByteArray());
    }

    void manualPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("zorbitctl") << QStringLiteral("zorbitctl.1.gz");
        for (const SuiteTools::Row &row : SuiteTools::all()) {
            // Rows are named after row.program, and the page name is that program plus ".1.gz".
            if (row.tool != Tool::ZorbitKeys)
                QTest::newRow(row.program.data()) << QString(row.program) + QStringLiteral(".1.gz");
        }
    }

    void manualPages()
    {
        QFETCH(QString, page);
        const QByteArray text = manualPage(page);
        QVERIFY(text.startsWith(".TH "));
        // Split on double quotes, the header .TH NAME 1 "" "name version" "Zorbit tool suite"
        // gives ".TH NAME 1 ", "", " ", "name version", … so index 3 holds the tool name and
        // version.
        const QList<QByteArray> header = text.left(text.indexOf('\n')).split('"');
        // .TH NAME 1 "" "name version" "Zorbit tool suite"
        QVERIFY2(header.size() >= 4 && header.at(3).endsWith(' ' + version().toLatin1()),
                 text.left(text.indexOf('\n')).constData());
        for (const char *section : {"\n.SH EXIT STATUS\n", "\n.SH EXAMPLES\n", "\n.SH SEE ALSO\n"})
            QVERIFY2(text.contains(section), section);
        // The README is where the package puts it, in the folder named after the package.
        const QByteArray seeAlso = text.mid(text.indexOf("\n.SH SEE ALSO\n"));
        // Accepts the hyphen escaped as "\-", as troff source writes it, or unescaped.
        QVERIFY2(seeAlso.contains("(/usr/share/doc/zorbit\\-tools/README.md)") ||
                     seeAlso.contains("(/usr/share/doc/zorbit-tools/README.md)"),
                 seeAlso.constData());
    }
};

QTEST_GUILESS_MAIN(TestSuiteVersion)
#include "tst_suiteversion.moc"
