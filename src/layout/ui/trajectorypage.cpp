/*
 * Builds the palette's Trajectory tab on a five-column grid. It holds the box that turns the
 * trajectory file on, a read-only file field filled through its "..." button, and the start index.
 * Below come the one-pass and ignore-resize boxes, the X and Y values to add, the replication
 * count with its index step, and the move delay.
 */
#include "layout/ui/trajectorypage.h"

#include "layout/layoutobject.h"
#include "layout/ui/palettedlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

TrajectoryPage::TrajectoryPage(TPalette &palette)
    : PalettePage(palette, PaletteTab::Trajectory, "TabTrajectory", "Trajectory")
{
    auto *grid = new QGridLayout(this);
    QLineEdit *file = edit("EditTrajectoryFile");
    // The field is read-only, so the file name only changes through the chooser button.
    file->setReadOnly(true);
    QPushButton *choose = button("ButtonTrajectoryFile", "...");
    choose->setFixedWidth(28);
    // Inside the lambda, `this->` is needed to reach the page's palette(), because the
    // constructor's parameter `palette` hides that member function. The chosen file is meant for
    // the object's trajectoryFile member, which is passed as a member pointer.
    connect(choose, &QPushButton::clicked, this, [this] {
        // Saved trajectories end in ".traj", and only such files are offered.
        this->palette().chooseFile(&TLayoutObject::trajectoryFile, QStringLiteral("Trajectory (*.traj)"),
                                   PaletteTab::Trajectory);
    });
    grid->addWidget(check("CheckBoxUseTrajectory", "Use Trajectory file :"), 0, 0, 1, 2);
    // The file field and its button fill columns 2 to 4 of the first row, beside the check box in
    // columns 0 and 1.
    grid->addLayout(row({file, choose}, false), 0, 2, 1, 3);
    QSpinBox *startIndex = spin("SpinEditStartIndex");
    grid->addWidget(label("Start Index :", startIndex), 1, 0, 1, 2, Qt::AlignRight);
    grid->addWidget(startIndex, 1, 2);
    grid->addWidget(check("CheckBoxOnePass", "Only one pass"), 2, 0, 1, 2);
    grid->addWidget(check("CheckBoxIgnoreResize", "Ignore Resizing"), 2, 2, 1, 3);
    QSpinBox *xToAdd = spin("SpinEditXToAdd");
    QSpinBox *yToAdd = spin("SpinEditYToAdd");
    grid->addWidget(label("Value to add to orginal value :"), 3, 0, 1, 5);
    grid->addWidget(label("X:", xToAdd), 4, 0, Qt::AlignRight);
    grid->addWidget(xToAdd, 4, 1);
    grid->addWidget(label("Y:", yToAdd), 4, 2, Qt::AlignRight);
    grid->addWidget(yToAdd, 4, 3);
    QSpinBox *replication = spin("SpinEditReplication");
    grid->addWidget(label("the object is Replicated :", replication), 5, 0, 1, 2, Qt::AlignRight);
    grid->addLayout(row({replication, label("times.")}), 5, 2, 1, 3);
    QSpinBox *replicationIndex = spin("SpinEditReplicationIndex");
    grid->addWidget(label("Index  of Replic is previous object index +", replicationIndex), 6, 0, 1, 4,
                    Qt::AlignRight);
    grid->addWidget(replicationIndex, 6, 4);
    QSpinBox *delay = spin("SpinEditTrajectoryDelay");
    grid->addWidget(label("Move each :", delay), 7, 0, 1, 2, Qt::AlignRight);
    grid->addLayout(row({delay, label("ms")}), 7, 2, 1, 3);
    // Row 8 takes the spare height, so rows 0 to 7 stay together at the top.
    grid->setRowStretch(8, 1);
}
