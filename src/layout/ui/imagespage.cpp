/*
 * Builds the Images tab of the Tools window as two columns: the selected object's picture with its
 * video, and the lists' selection picture with the selection video. A change button asks the
 * palette to choose a picture into one field of the selected object. Import copies a video into
 * the layout folder under the fixed name FixedFiles gives through LayoutFileChooser, and Del
 * deletes that file after asking. fill and follow only refresh the two previews. showKind shows
 * each column's video or selection controls only when the layout kind uses the matching palette
 * group.
 */
#include "layout/ui/imagespage.h"

#include "common/showntext.h"
#include "common/ui/messagebox.h"
#include "layout/fixedfiles.h"
#include "layout/layoutmessages.h"
#include "layout/layoutobject.h"
#include "layout/ui/layoutfilechooser.h"
#include "layout/ui/palettedlg.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// Column 0 holds the object's picture and column 1 the selection picture. Each column has rows for
// the preview, its change button, and an Import/Del/? row; the sound check box sits under column 0
// only.
ImagesPage::ImagesPage(TPalette &palette) : PalettePage(palette, PaletteTab::Images, "TabImages", "Images")
{
    auto *grid = new QGridLayout(this);
    m_picture = preview("ImagePicture");
    QPushButton *change = button("ButtonChangeImage", "change Image");
    QPushButton *importVideo = button("ButtonImportVideo", "Import Video");
    QPushButton *deleteVideo = button("ButtonDelVideo", "Del");
    QPushButton *helpVideo = helpButton("ButtonHelpVideo");
    QCheckBox *sound = check("CheckBoxVideoSound", "Video sound enabled");
    m_selection = preview("ImageSelection");
    QPushButton *changeSelection = button("ButtonChangeSelection", "change selection");
    QPushButton *importSelection = button("ButtonImportSelectionVideo", "Import Video");
    QPushButton *deleteSelection = button("ButtonDelSelectionVideo", "Del");
    QPushButton *helpSelection = helpButton("ButtonHelpSelectionVideo");
    // The two Del buttons stay 40 px wide, so the Import button beside them takes the rest of the
    // row.
    for (QPushButton *del : {deleteVideo, deleteSelection})
        del->setFixedWidth(40);
    grid->addWidget(m_picture, 0, 0, Qt::AlignHCenter);
    grid->addWidget(change, 1, 0);
    grid->addLayout(row({importVideo, deleteVideo, helpVideo}, false), 2, 0);
    grid->addWidget(sound, 3, 0);
    grid->addWidget(m_selection, 0, 1, Qt::AlignHCenter);
    grid->addWidget(changeSelection, 1, 1);
    grid->addLayout(row({importSelection, deleteSelection, helpSelection}, false), 2, 1);
    // The empty row 4 takes all spare height, so rows 0 to 3 stay packed at the top of the page.
    grid->setRowStretch(4, 1);
    // showKind walks these two lists. The video list leaves out column 0's preview and change
    // button, which stay shown for every kind. The selection list holds every widget of column 1,
    // its preview included.
    m_video = {importVideo, deleteVideo, helpVideo, sound};
    m_selectionControls = {m_selection, changeSelection, importSelection, deleteSelection, helpSelection};

    // Both change buttons share this lambda; the pointer to member decides which field of the
    // selected object chooseFile fills. The filter accepts both cases of the extension.
    const auto picture = [this](QString TLayoutObject::*member) {
        this->palette().chooseFile(member, QStringLiteral("Png Image (*.png *.PNG)"), PaletteTab::Images);
    };
    connect(change, &QPushButton::clicked, this, [picture] { picture(&TLayoutObject::imagefilename); });
    connect(changeSelection, &QPushButton::clicked, this,
            [picture] { picture(&TLayoutObject::selectionfilename); });
    connect(importVideo, &QPushButton::clicked, this, [this] { this->importVideo(false); });
    connect(importSelection, &QPushButton::clicked, this, [this] { this->importVideo(true); });
    connect(deleteVideo, &QPushButton::clicked, this, [this] { this->deleteVideo(false); });
    connect(deleteSelection, &QPushButton::clicked, this, [this] { this->deleteVideo(true); });
    // Both ? buttons open the same Video topic of the help box.
    for (QPushButton *help : {helpVideo, helpSelection})
        connect(help, &QPushButton::clicked, this,
                [this] { this->palette().showHelp(THelpBox::Topic::Video); });
}

// The page has no values of its own to load, so filling it is the same as following the object.
void ImagesPage::fill(const TLayoutObject &object)
{
    follow(object);
}

void ImagesPage::follow(const TLayoutObject &object)
{
    palette().showPreview(m_picture, object.imagefilename);
    palette().showPreview(m_selection, object.selectionfilename);
}

void ImagesPage::showKind(LayoutKind kind)
{
    // A control is shown only when the kind uses its group, for example the whole selection column
    // only for kinds that use ListControls.
    for (QWidget *control : std::as_const(m_video))
        setShown(control, LayoutSlots::uses(kind, PaletteGroup::Video));
    for (QWidget *control : std::as_const(m_selectionControls))
        setShown(control, LayoutSlots::uses(kind, PaletteGroup::ListControls));
}

// Returns an empty string when no object is selected or FixedFiles has no video for the lookup;
// importVideo and deleteVideo then do nothing.
QString ImagesPage::videoName(bool selection) const
{
    const TLayoutObject *object = palette().object();
    const FixedFile *video = object ? FixedFiles::video(selection ? QString() : object->name) : nullptr;
    return video ? QLatin1String(video->name) : QString();
}

// A null member leaves every field of the object as it is. The fixed name makes bringIn copy the
// file under that name and offer no Keep both.
void ImagesPage::importVideo(bool selection)
{
    const QString name = videoName(selection);
    if (!name.isEmpty() && palette().session())
        LayoutFileChooser::bringIn(this, *palette().session(), QStringLiteral("AVI Video (*.avi *.AVI)"),
                                   nullptr, name);
}

void ImagesPage::deleteVideo(bool selection)
{
    const QString name = videoName(selection);
    if (name.isEmpty())
        return;
    // The path from the palette is used for the file operations; the native-separator form is only
    // for messages.
    const QString path = palette().filePath(name);
    const QString shown = QDir::toNativeSeparators(path);
    // A missing file only gets a message with the video's name; nothing is deleted.
    if (!QFileInfo(path).isFile()) {
        MessageBox::information(this, LayoutMessages::text(LayoutMessages::noVideo).arg(name));
        return;
    }
    // Cancel is the default answer, so Enter keeps the file.
    if (!MessageBox::confirm(this,
                             QStringLiteral("The  file ") + shown + QStringLiteral(" will be deleted ."),
                             MessageBox::Cancel))
        return;
    QFile video(path);
    // A failed removal reports the path and QFile's error text, escaped for display.
    if (!video.remove())
        MessageBox::error(this, LayoutMessages::text(LayoutMessages::videoNotDeleted)
                                    .arg(shown, ShownText::escaped(video.errorString())));
}
