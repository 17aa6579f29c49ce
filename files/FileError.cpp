/*
 * Gives FileError its own std::error_category, so that make_error_code can wrap a value with a
 * text for the user.
 */
#include "files/FileError.h"

#include "files/CoreText.h"

#include <string>

namespace {

class FileErrorCategoryImpl : public std::error_category {
public:
    const char* name() const noexcept override { return "quorvel file"; }

    std::string message(int value) const override {
        switch (static_cast<FileError>(value)) {
        case FileError::NotRegularFile:
            return CORE_TEXT("Core", "It is not a file.");
        case FileError::TooLarge:
            return CORE_TEXT("Core", "The file is too large.");
        }
        // Reached by 0 or a number outside the enum, since an error_code holds a plain int.
        return CORE_TEXT("Core", "Unknown file error.");
    }
};

const std::error_category& FileErrorCategory() {
    // One instance for the whole program: error categories compare by address.
    static const FileErrorCategoryImpl category;
    return category;
}

} // namespace

std::error_code make_error_code(FileError error) {
    return {static_cast<int>(error), FileErrorCategory()};
}
