#pragma once

#include "files/DataPath.h"
#include "files/RegularFileReader.h"
#include "fuzz/FuzzCheck.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

// A fresh temporary folder laid out as ".../Quorvel/Data/", made once per process, with the
// working directory moved into its "Quorvel" folder so that the data path leads to it. The
// targets that go through the real files put each input there; the folder is removed when
// the process ends.
class FuzzDataFolder {
public:
    static FuzzDataFolder& Get() {
        static FuzzDataFolder folder;
        return folder;
    }

    FuzzDataFolder(const FuzzDataFolder&) = delete;
    FuzzDataFolder& operator=(const FuzzDataFolder&) = delete;

    // Makes the data file `name` hold exactly the input.
    void Put(const std::string& name, const std::uint8_t* data, std::size_t size) const {
        std::ofstream out(DataFilePath(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        out.close();
        FUZZ_CHECK(out.good());
    }

    // What the data file `name` holds now, read as the program reads it.
    std::string Read(const std::string& name) const {
        std::string content;
        FUZZ_CHECK(!ReadRegularFile(DataFilePath(name), content));
        return content;
    }

private:
    FuzzDataFolder() { temporary.EnterWithDataFolder(); }

    TemporaryWorkingDirectory temporary;
};

// Puts the input into the data file of `Record` (ViewConfig or GameHistory), loads it with
// the record's Load, saves it with Save and checks that the file then holds exactly what
// Write gives, and that it loads again to the same file. Answers the record as loaded.
template <typename Record>
void CheckLoadAndSave(const std::uint8_t* data, std::size_t size) {
    const std::string fileName = Record::kFileName;
    FuzzDataFolder& folder = FuzzDataFolder::Get();
    folder.Put(fileName, data, size);
    CountingMessageSink messages;
    Record record;
    const int accepted = record.Load();
    FUZZ_CHECK(accepted == 1 || accepted == 0);
    FUZZ_CHECK(messages.count == (accepted == 1 ? 0 : 1));

    const auto written = [](const Record& value) {
        std::ostringstream out;
        FUZZ_CHECK(value.Write(out));
        return out.str();
    };
    FUZZ_CHECK(record.Save() == 1);
    const std::string saved = folder.Read(fileName);
    FUZZ_CHECK(saved == written(record));

    Record again;
    FUZZ_CHECK(again.Load() == 1);
    FUZZ_CHECK(again.Save() == 1);
    FUZZ_CHECK(folder.Read(fileName) == written(again));
    FUZZ_CHECK(messages.count == (accepted == 1 ? 0 : 1));
}
