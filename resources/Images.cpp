#include "resources/Images.h"

#include "resources/ResourceIds.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires. The images live in a static
// library, so they are registered by an explicit call rather than by a static object that the
// linker might drop.
static void RegisterImages() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(quorvel);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace resources {

namespace {

constexpr int kIconSizes[] = {16, 32, 48};

QString IconFile(int id, int size) {
    return QStringLiteral(":/resources/images/icon%1-%2.png").arg(id).arg(size);
}

bool IsIcon(int id) {
    return id == IDR_MAINFRAME || id == IDR_QUORVTYPE;
}

} // namespace

QIcon LoadIcon(int id) {
    if (!IsIcon(id)) {
        return QIcon();
    }
    RegisterImages();
    QIcon icon;
    for (const int size : kIconSizes) {
        icon.addFile(IconFile(id, size), QSize(size, size));
    }
    return icon;
}

QString IconPath(int id) {
    if (!IsIcon(id)) {
        return QString();
    }
    RegisterImages();
    return IconFile(id, 32);
}

QString ToolBarImagePath(int id) {
    if (id != IDR_MAINFRAME) {
        return QString();
    }
    RegisterImages();
    return QStringLiteral(":/resources/images/toolbar128.png");
}

} // namespace resources
