/*
 * Joins the separate resource tables behind the one interface that the framework reads. Each
 * override passes its id straight to the matching loader, so the loader decides what an unknown id
 * yields.
 */
#include "resources/ProgramResources.h"

#include "resources/Accelerators.h"
#include "resources/Images.h"
#include "resources/Menus.h"
#include "resources/StringTable.h"
#include "resources/ToolBars.h"

namespace resources {

namespace {

class Tables final : public framework::ResourceSource {
public:
    QString String(int id) const override { return LoadString(id); }
    const framework::MenuTemplate& Menu(int id) const override { return LoadMenu(id); }
    const framework::AcceleratorTable& Accelerators(int id) const override {
        return LoadAccelerators(id);
    }
    const framework::ToolBarTemplate& ToolBar(int id) const override { return LoadToolBar(id); }
    QIcon Icon(int id) const override { return LoadIcon(id); }
};

} // namespace

const framework::ResourceSource& ProgramResources() {
    // Holds no data of its own, so one constant object serves every caller.
    static const Tables tables;
    return tables;
}

} // namespace resources
