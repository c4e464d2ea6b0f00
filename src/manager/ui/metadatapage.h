#pragma once

#include "manager/ui/managerpage.h"

#include <memory>

namespace Ui {
class MetadataPage;
}

// "Meta Data": the code-to-title list of the metadata folder (`FullList.txt`).
class MetadataPage : public ManagerPage
{
    Q_OBJECT

public:
    explicit MetadataPage(const ManagerContext &context, QWidget *parent = nullptr);
    ~MetadataPage() override;

    void showSettings() override;

private:
    std::unique_ptr<Ui::MetadataPage> m_ui;
};
