#include "manager/ui/screensaverpage.h"

#include "ui_screensaverpage.h"

#include <QPalette>

ScreenSaverPage::ScreenSaverPage(const ManagerContext &context, QWidget *parent)
    : ManagerPage(context, parent), m_ui(std::make_unique<Ui::ScreenSaverPage>())
{
    m_ui->setupUi(this);
    // The picture folder is set by its picker or copied from the snapshot folder.
    QPalette palette = m_ui->EditSCREENSAVERDIR->palette();
    palette.setBrush(QPalette::Base, palette.brush(QPalette::Window));
    m_ui->EditSCREENSAVERDIR->setPalette(palette);

    connect(m_ui->ButtonScreenSaverDIR, &QPushButton::clicked, this,
            [this] { pickFolder(m_ui->EditSCREENSAVERDIR); });
    connect(m_ui->bitscreensavervideo, &QPushButton::clicked, this,
            [this] { pickFolder(m_ui->EditScreenSaverVideoFolder); });

    // Fields that come and go keep their place, so that the page does not jump.
    QList<QWidget *> shifting = pictureFolder();
    shifting.append(m_ui->CheckBoxMusicSlideShow);
    for (QWidget *widget : shifting) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
}

ScreenSaverPage::~ScreenSaverPage() = default;

void ScreenSaverPage::applyScreenSaverLook(const WindowRules::ScreenSaverLook &look)
{
    const std::initializer_list<QWidget *> sources{m_ui->RadioButtonSnap, m_ui->RadioButtonRep,
                                                   m_ui->RadioButtonRadomGame, m_ui->SpinEditDelay};
    for (QWidget *source : sources)
        source->setEnabled(look.sourcesEnabled);
    for (QWidget *folder : pictureFolder())
        folder->setVisible(look.pictureFolderShown);
    m_ui->CheckBoxMusicSlideShow->setVisible(look.musicSlideShowShown);
    // After the sources: the slide show only makes sense while a random game (or music) plays.
    m_ui->EditGAMEDEMODELAY->setEnabled(look.randomGameEnabled);
    m_ui->CheckBoxMusicSlideShow->setEnabled(look.randomGameEnabled);
}

QList<QWidget *> ScreenSaverPage::pictureFolder() const
{
    return {m_ui->Label27, m_ui->EditSCREENSAVERDIR, m_ui->ButtonScreenSaverDIR, m_ui->Label28,
            m_ui->EditSCREENSAVERExtension};
}
