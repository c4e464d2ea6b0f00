#pragma once

#include "manager/ui/managerpage.h"

#include <memory>

namespace Ui {
class MetadataPage;
}

// "Meta Data": the code-to-title list of the metadata folder (`FullList.txt`),
// kept sorted, edited line by line and saved with "Sauvegarder" or the main save.
class MetadataPage : public ManagerPage
{
    Q_OBJECT

public:
    explicit MetadataPage(const ManagerContext &context, QWidget *parent = nullptr);
    ~MetadataPage() override;

    void showSettings() override;

Q_SIGNALS:
    // "Sauvegarder": the window saves the list (and the game list) and asks what a
    // save asks.
    void saveRequested();

private:
    void ListBoxMdClick();
    void ButtonMdAddClick();
    void ButtonMdModifierClick();
    void ButtonMdDelClick();
    // "Titles from MAME list...": titles in bulk from MAME's list.
    void ButtonMdFromMameClick();
    // The line the two fields make; empty, after saying why, when the code cannot be stored.
    QString typedLine();
    void markModified();

    std::unique_ptr<Ui::MetadataPage> m_ui;
};
