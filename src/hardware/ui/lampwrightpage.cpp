/*
 * Gives each tab a base widget that keeps a pointer to the shared context, plus helpers that build
 * the board-number list and the profile spin boxes shared by the tabs.
 */
#include "hardware/ui/lampwrightpage.h"

#include "hardware/boardwiring.h"

#include <QComboBox>
#include <QSpinBox>

LampwrightPage::LampwrightPage(LampwrightContext *context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
}

void LampwrightPage::addBoardNumbers(QComboBox *boards)
{
    for (int board = 1; board <= LedWiz::Boards; ++board)
        boards->addItem(QString::number(board));
}

QSpinBox *LampwrightPage::profileField(QWidget *parent, const QString &name)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    // Every profile field gets the same range and starting value from BoardWiring.
    spin->setRange(BoardWiring::MinProfile, BoardWiring::MaxProfile);
    spin->setValue(BoardWiring::DefaultProfile);
    return spin;
}
