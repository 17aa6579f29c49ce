#pragma once

#include <QIcon>
#include <QString>

namespace framework {

// The strings and icons of a program as the frame and the document template read them, looked
// up by number. The program implements it over its own tables and hands it to MdiFrame and
// DocTemplate; the framework holds no resources of its own.
class ResourceSource {
public:
    ResourceSource() = default;
    ResourceSource(const ResourceSource&) = delete;
    ResourceSource& operator=(const ResourceSource&) = delete;
    virtual ~ResourceSource();

    // The string with the id; empty when there is none.
    virtual QString String(int id) const = 0;
    // The icon with the id; a null icon for an unknown id.
    virtual QIcon Icon(int id) const = 0;
};

} // namespace framework
