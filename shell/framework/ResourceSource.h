#pragma once

#include "shell/framework/AcceleratorTable.h"
#include "shell/framework/MenuTemplate.h"
#include "shell/framework/ToolBarTemplate.h"

#include <QIcon>
#include <QString>

namespace framework {

// The resources of a program as the frame and the document template read them, looked up by
// number. The program implements it over its own tables and hands it to MdiFrame and
// DocTemplate; the framework holds no resources of its own.
class ResourceSource {
public:
    ResourceSource() = default;
    ResourceSource(const ResourceSource&) = delete;
    ResourceSource& operator=(const ResourceSource&) = delete;
    virtual ~ResourceSource();

    // The string with the id; empty when there is none.
    virtual QString String(int id) const = 0;
    // The menu, accelerator table and toolbar with the id; empty ones for an unknown id.
    virtual const MenuTemplate& Menu(int id) const = 0;
    virtual const AcceleratorTable& Accelerators(int id) const = 0;
    virtual const ToolBarTemplate& ToolBar(int id) const = 0;
    // The icon with the id; a null icon for an unknown id.
    virtual QIcon Icon(int id) const = 0;

    // A command's string holds its status-bar prompt, then a line break and its tooltip.
    QString CommandPrompt(int id) const;
    // The tooltip: the text after the line break (empty when there is none).
    QString CommandTip(int id) const;
};

} // namespace framework
