#include "cli.h"
#include "common/textfile.h"
#include "layout/layoutdocument.h"
#include "layout/layoutfile.h"
#include "layout/render/layoutrenderer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

namespace {

int usageError(Cli &cli, const QString &text)
{
    cli.error(text + QStringLiteral("; see 'zorbitctl layout --help'"));
    return Cli::Usage;
}

int fail(Cli &cli, const QString &error)
{
    cli.error(error);
    return Cli::Failure;
}

// The lines as the front end reads them, so that layouts compare with diff.
int decode(Cli &cli, const QStringList &files)
{
    const QString &layout = files.at(0);
    QStringList lines;
    int generation = 0;
    QString error;
    if (!LayoutFile::readLines(layout, &lines, &generation, &error))
        return fail(cli, error);
    QByteArray bytes;
    for (const QString &line : std::as_const(lines)) {
        QByteArray encoded;
        TextFile::encode(line, &encoded, nullptr); // every byte read decodes and encodes back
        bytes += encoded + "\r\n";
    }
    cli.writeBytes(bytes);
    return Cli::Success;
}

int encode(Cli &cli, const QStringList &files)
{
    const QString &plain = files.at(0);
    const QString &out = files.at(1);
    QStringList lines;
    QString error;
    TextFile::ReadNotes notes;
    if (!TextFile::read(plain, &lines, &error, &notes))
        return fail(cli, error);
    // The reader leaves out the byte-order mark an editor may put in front of a file.
    if (notes.byteOrderMark)
        cli.error(QStringLiteral("note: ") + TextFile::note(notes, plain));
    // Without its tag the layout would read back as an old-generation file of
    // garbage, and a rewrite would turn it into an empty layout.
    if (lines.isEmpty() || LayoutFile::tagGeneration(lines.first()) != 2)
        return fail(cli, QStringLiteral("%1 does not start with the generation tag line \"%2\" (its first "
                                        "line is \"%3\"); nothing was written.")
                             .arg(plain, LayoutFile::tagLine(), lines.value(0)));
    if (!LayoutFile::writeLines(out, lines, &error))
        return fail(cli, error);
    return Cli::Success;
}

bool loadAndBuild(LayoutDocument &document, const QString &path, QString *warning, QString *error)
{
    return document.LoadLayout(path, error, warning) && document.BuildObjectsFromLines(error);
}

int rewrite(Cli &cli, const QStringList &files)
{
    const QString &in = files.at(0);
    const QString &out = files.at(1);
    LayoutDocument document;
    QString warning;
    QString error;
    if (!loadAndBuild(document, in, &warning, &error) || !document.WriteLayout(out, &error))
        return fail(cli, error);
    if (!warning.isEmpty())
        cli.error(QStringLiteral("%1 is an old-generation layout; %2 is written as a new-generation layout.")
                      .arg(in, out));
    return Cli::Success;
}

int check(Cli &cli, const QStringList &files)
{
    const QString &in = files.at(0);
    LayoutDocument document;
    QString warning;
    QString error;
    const bool loaded = document.LoadLayout(in, &error, &warning);
    if (!loaded)
        return fail(cli, error);
    cli.print(QStringLiteral("Generation: %1").arg(document.generation()));
    cli.print(QStringLiteral("Lines: %1").arg(document.loadedLines().size()));
    if (!warning.isEmpty())
        cli.print(QStringLiteral("Warning: ") + warning);
    if (!document.BuildObjectsFromLines(&error)) {
        cli.print(QStringLiteral("Loads: no"));
        return fail(cli, error);
    }
    cli.print(QStringLiteral("Loads: yes"));
    return Cli::Success;
}

// The layout screen as the editor's canvas shows it, as a PNG picture.
int render(Cli &cli, const QStringList &args)
{
    QString layout;
    QString out;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--out") && i + 1 < args.size())
            out = args.at(++i);
        else if (arg.startsWith(QLatin1String("--out=")))
            out = arg.mid(6);
        else if (arg.startsWith(QLatin1Char('-')) || !layout.isEmpty())
            return usageError(cli, QStringLiteral("layout render: unexpected \"%1\"").arg(arg));
        else
            layout = arg;
    }
    if (layout.isEmpty() || out.isEmpty())
        return usageError(cli, QStringLiteral("layout render takes LAYOUT --out FILE.png"));

    LayoutDocument document;
    QString warning;
    QString error;
    if (!loadAndBuild(document, layout, &warning, &error))
        return fail(cli, error);
    if (!warning.isEmpty())
        cli.error(
            QStringLiteral("note: %1 is an old-generation layout; it may not look as intended.").arg(layout));

    LayoutRenderer renderer;
    renderer.setLayoutFolder(QFileInfo(layout).absolutePath());
    const QImage screen = renderer.screen(document);
    if (screen.isNull())
        return fail(cli,
                    QStringLiteral("the layout screen of %1 (%2 x %3) cannot be drawn; nothing was written.")
                        .arg(layout)
                        .arg(document.resolutionX())
                        .arg(document.resolutionY()));
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !screen.save(&buffer, "PNG"))
        return fail(cli,
                    QStringLiteral("the picture of %1 could not be made; nothing was written.").arg(layout));
    if (!TextFile::writeBytes(out, png, &error))
        return fail(cli, error);
    return Cli::Success;
}

} // namespace

bool layoutDrawsPictures(const QStringList &args)
{
    return args.value(0) == QLatin1String("render");
}

QString layoutHelp()
{
    return QStringLiteral("Usage: zorbitctl layout decode LAYOUT\n"
                          "       zorbitctl layout encode PLAIN OUT\n"
                          "       zorbitctl layout rewrite IN OUT\n"
                          "       zorbitctl layout check IN\n"
                          "       zorbitctl layout render LAYOUT --out FILE.png\n"
                          "\n"
                          "Work on a layout file (layout.cfg) without the editor.\n"
                          "  decode   print the lines of LAYOUT unscrambled, as the front end reads them\n"
                          "           (CR LF), so that two layouts can be compared with diff\n"
                          "  encode   scramble the plain lines of PLAIN as the editor writes a layout (the\n"
                          "           first line, the generation tag, stays plain) and write OUT; PLAIN\n"
                          "           must start with the tag line LQX=0119990101\n"
                          "  rewrite  read IN into its 39 objects and write them to OUT as the editor\n"
                          "           saves: a new-generation layout of 2891 lines; no file is deleted\n"
                          "  check    report the generation of IN, the old-generation warning and the first\n"
                          "           value that does not convert, with its line; status 0 when IN loads\n"
                          "  render   draw LAYOUT as the editor's canvas shows it (pictures from the\n"
                          "           layout's folder, no selection marker) and write its screen,\n"
                          "           resolution X by Y, to FILE.png; needs no display\n");
}

int runLayout(Cli &cli, const QStringList &args)
{
    constexpr qsizetype anyCount = -1; // the action reads its own arguments
    const struct
    {
        const char *name;
        qsizetype files;
        int (*run)(Cli &, const QStringList &);
    } actions[] = {{"decode", 1, decode},
                   {"encode", 2, encode},
                   {"rewrite", 2, rewrite},
                   {"check", 1, check},
                   {"render", anyCount, render}};

    if (args.isEmpty())
        return usageError(cli, QStringLiteral("layout: no action given"));
    const QString action = args.first();
    for (const auto &known : actions) {
        if (action != QLatin1String(known.name))
            continue;
        if (known.files != anyCount && args.size() - 1 != known.files)
            return usageError(cli,
                              QStringLiteral("layout %1 takes %2 file name(s)").arg(action).arg(known.files));
        return known.run(cli, args.mid(1));
    }
    return usageError(cli, QStringLiteral("layout: unknown action \"%1\"").arg(action));
}
