/*
 * Adapts the string table and the icon loader to the framework's ResourceSource interface, through
 * one stateless object built on the first call.
 */
#include "resources/ProgramResources.h"

#include "resources/Images.h"
#include "resources/StringTable.h"

namespace resources {

namespace {

class Tables final : public framework::ResourceSource {
public:
    QString String(int id) const override { return LoadString(id); }
    QIcon Icon(int id) const override { return LoadIcon(id); }
};

} // namespace

const framework::ResourceSource& ProgramResources() {
    static const Tables tables;
    return tables;
}

} // namespace resources
